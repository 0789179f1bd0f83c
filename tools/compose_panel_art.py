#!/usr/bin/env python3
"""Writes data/art/tutorials.art and data/art/story.art: the tutorial pictures and the story
illustrations, composed from the board's own sprites (cells, hero, enemies, pieces, effects and
the area backdrops), plus the frames and icons of both windows. Run from the repository root after
changing a sprite they use; the output is plain art text (docs/art.md) and is kept in git."""
import glob
import os

NIGHT = (0x10, 0x14, 0x2A, 255)
OUTLINE = (0x0A, 0x0C, 0x14, 255)
PLATE = (0x1C, 0x22, 0x38, 255)
PLATE_LIT = (0x2A, 0x33, 0x52, 255)
RIM = (0x8A, 0x9C, 0xC0, 255)
GOLD = (0xF8, 0xD8, 0x60, 255)
RED = (0xD8, 0x43, 0x2F, 255)
ENERGY = (0x7A, 0xE0, 0xF0, 255)
PALE = (0xC4, 0xD0, 0xE8, 255)


def read_sprites():
    sprites = {}
    for path in sorted(glob.glob("data/art/*.art")):
        if os.path.basename(path) in ("tutorials.art", "story.art"):
            continue
        palette = {".": (0, 0, 0, 0)}
        lines = open(path, encoding="utf-8").read().split("\n")
        i = 0
        while i < len(lines):
            words = lines[i].split()
            if words[:1] == ["palette"]:
                c = words[2]
                alpha = int(c[6:8], 16) if len(c) == 8 else 255
                palette[words[1]] = (int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16), alpha)
            elif words[:1] == ["sprite"]:
                w, h = int(words[2]), int(words[3])
                rows = [[palette[ch] for ch in lines[i + 1 + r]] for r in range(h)]
                sprites[words[1]] = rows
                i += h
            i += 1
    return sprites


class Picture:
    def __init__(self, w, h, fill=NIGHT):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def put(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h and colour[3] > 0:
            under = self.px[y][x]
            a = colour[3] / 255
            self.px[y][x] = tuple(round(colour[k] * a + under[k] * (1 - a)) for k in range(3)) + (255,)

    def stamp(self, rows, x, y, flip=False):
        for r, row in enumerate(rows):
            for c, colour in enumerate(row[::-1] if flip else row):
                self.put(x + c, y + r, colour)

    def rect(self, x, y, w, h, colour):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, colour)

    def frame(self, colour=RIM, inner=OUTLINE):
        self.rect(0, 0, self.w, 1, inner)
        self.rect(0, self.h - 1, self.w, 1, inner)
        self.rect(0, 0, 1, self.h, inner)
        self.rect(self.w - 1, 0, 1, self.h, inner)
        self.rect(1, 1, self.w - 2, 1, colour)
        self.rect(1, self.h - 2, self.w - 2, 1, colour)
        self.rect(1, 1, 1, self.h - 2, colour)
        self.rect(self.w - 2, 1, 1, self.h - 2, colour)

    def arrow(self, x, y, direction, colour=GOLD, length=9):
        """A bold arrow whose tail starts at (x, y)."""
        dx, dy = {"right": (1, 0), "left": (-1, 0), "up": (0, -1), "down": (0, 1)}[direction]
        for s in range(length):
            for t in (-1, 0):
                self.put(x + dx * s + dy * t, y + dy * s + dx * t, colour)
        tip_x, tip_y = x + dx * length, y + dy * length
        for s in range(4):
            for t in range(-s - 1, s + 1):
                self.put(tip_x - dx * s + dy * t, tip_y - dy * s + dx * t, colour)

    def cross(self, x, y, colour=RED):
        for s in range(-3, 4):
            for t in (0, 1):
                self.put(x + s, y + s + t, colour)
                self.put(x + s, y - s + t, colour)


S = None
CELL_Y = 36  # cells sit at the bottom of a 66-pixel picture


def board(pic, cells=3, obstacle=None):
    x0 = (pic.w - 36 * cells) // 2
    for n in range(cells):
        pic.stamp(S["Sprites/Board/PositionObstacle" if n == obstacle else "Sprites/Board/PositionFloor"],
                  x0 + 36 * n, CELL_Y)
    return x0


def on_cell(pic, x0, n, sprite, flip=False, lift=0):
    rows = S[sprite]
    pic.stamp(rows, x0 + 36 * n + (36 - len(rows[0])) // 2, CELL_Y + 16 - len(rows) - lift, flip)


def cell_centre(x0, n):
    return x0 + 36 * n + 18


def tutorial_pictures():
    E = "Sprites/Enemies/"
    pics = {}

    def new(t, p):
        pic = Picture(110, 66)
        pics[f"UI/Tutorials/TutorialImages/Tutorial_{t}_Image0{p}"] = pic
        return pic

    # 1: steps, attacks from behind, spears that face you.
    pic = new(1, 1); x0 = board(pic)
    pic.stamp(S["Sprites/Board/CursorIdle"], x0 + 36, CELL_Y)
    on_cell(pic, x0, 0, "Sprites/Hero/Idle"); pic.arrow(cell_centre(x0, 0) + 10, 14, "right")
    pic = new(1, 2); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Hero/Attack"); on_cell(pic, x0, 1, E + "enemyStatic01Idle_Side")
    pic.arrow(cell_centre(x0, 0) + 6, 10, "right")
    pic = new(1, 3); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Hero/Defeated"); on_cell(pic, x0, 1, E + "enemyStatic01Strike_Side", flip=True)
    pic.cross(cell_centre(x0, 0), 10)
    # 2: undo, a defeat undone, the turn counter.
    pic = new(2, 1); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Hero/Idle"); on_cell(pic, x0, 1, "Sprites/Effects/HeroUndo_01")
    pic.arrow(cell_centre(x0, 1), 10, "left")
    pic = new(2, 2); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Hero/Idle"); on_cell(pic, x0, 1, "Sprites/Hero/Defeated")
    on_cell(pic, x0, 2, E + "enemyStatic01Idle_Side", flip=True); pic.arrow(cell_centre(x0, 1), 8, "left")
    pic = new(2, 3); x0 = board(pic)
    for n in range(3):
        pic.stamp(S["Sprites/Board/CursorIdle"], x0 + 36 * n, CELL_Y)
    on_cell(pic, x0, 2, "Sprites/Hero/Idle")
    for n in range(2):
        pic.rect(cell_centre(x0, n) - 2, 20, 4, 4, GOLD)
    # 3: the goal opens, three medals.
    pic = new(3, 1); x0 = board(pic)
    on_cell(pic, x0, 0, E + "enemyStatic01Rubble"); on_cell(pic, x0, 1, "Sprites/Hero/Idle")
    on_cell(pic, x0, 2, "Sprites/Goal/PedestalGoalOpen"); pic.arrow(cell_centre(x0, 1) + 8, 8, "right")
    pic = new(3, 2); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Goal/PedestalGoalOpen"); on_cell(pic, x0, 1, "Sprites/Treasure/TreasureChestOpen")
    on_cell(pic, x0, 2, "Sprites/Hero/Idle")
    # 4: energy, skills, stationary.
    pic = new(4, 1); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Hero/Idle"); on_cell(pic, x0, 1, "Sprites/Energy/EnergyPrism")
    on_cell(pic, x0, 2, "Sprites/Effects/EnergySourceBurst_01"); pic.arrow(cell_centre(x0, 0) + 10, 10, "right", ENERGY)
    pic = new(4, 2); x0 = board(pic)
    on_cell(pic, x0, 1, "Sprites/Hero/Idle"); on_cell(pic, x0, 1, "Sprites/Effects/HeroAura_01")
    for n in (0, 2):
        pic.stamp(S["Sprites/Board/CursorActive"], x0 + 36 * n, CELL_Y)
    pic = new(4, 3); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Hero/Idle"); on_cell(pic, x0, 2, E + "enemyStatic01Idle_Side", flip=True)
    on_cell(pic, x0, 2, "Sprites/Effects/EnemyHold_01")
    # 5: fire walls and their keeper.
    pic = new(5, 1); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Hero/Idle"); on_cell(pic, x0, 1, "Sprites/Firewall/FirewallOn")
    pic.cross(cell_centre(x0, 1), 8); on_cell(pic, x0, 2, "Sprites/Goal/PedestalGoal")
    pic = new(5, 2); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Firewall/FirewallLow"); on_cell(pic, x0, 1, "Sprites/Hero/Attack")
    on_cell(pic, x0, 2, E + "enemyStaticFirewall01Idle_Side")
    # 6: turning sentinels.
    pic = new(6, 1); x0 = board(pic)
    on_cell(pic, x0, 1, E + "enemyStatic01Idle_Side"); on_cell(pic, x0, 1, E + "enemyStaticRotates01Ring", lift=-8)
    pic.arrow(cell_centre(x0, 1) + 16, 4, "down")
    pic = new(6, 2); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Hero/Idle"); on_cell(pic, x0, 1, E + "enemyStatic01Idle_Up")
    on_cell(pic, x0, 1, E + "enemyStaticRotates01Ring", lift=-8); pic.arrow(cell_centre(x0, 0) + 10, 10, "right")
    # 7: flash move.
    pic = new(7, 1); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Effects/HeroCharge_01"); on_cell(pic, x0, 1, "Sprites/Energy/EnergyPrismCollected")
    on_cell(pic, x0, 2, "Sprites/Hero/Idle"); pic.arrow(cell_centre(x0, 0), 6, "right", ENERGY, 60)
    pic = new(7, 2); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Effects/HeroCharge_01"); on_cell(pic, x0, 1, E + "enemyStatic01Idle_Side")
    on_cell(pic, x0, 2, "Sprites/Hero/Idle"); pic.arrow(cell_centre(x0, 0), 6, "right", ENERGY, 60)
    # 8: walkers, bumps, ambush.
    pic = new(8, 1); x0 = board(pic)
    on_cell(pic, x0, 1, E + "enemyMoving01Walk_00_Side"); pic.arrow(cell_centre(x0, 1) + 10, 10, "right", RED)
    pic = new(8, 2); x0 = board(pic)
    on_cell(pic, x0, 0, E + "enemyMoving01Idle_Side"); on_cell(pic, x0, 1, "Sprites/Effects/BumpClash_01")
    on_cell(pic, x0, 2, E + "enemyMoving01Idle_Side", flip=True)
    pic = new(8, 3); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Hero/Attack"); on_cell(pic, x0, 1, E + "enemyMoving01Walk_01_Side")
    pic.arrow(cell_centre(x0, 1) + 10, 10, "right", RED)
    # 9: stun spark.
    pic = new(9, 1); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Hero/Idle"); on_cell(pic, x0, 1, "Sprites/Effects/StunSpark", lift=8)
    on_cell(pic, x0, 2, E + "enemyStatic01Idle_Side", flip=True)
    pic = new(9, 2); x0 = board(pic)
    on_cell(pic, x0, 1, "Sprites/Hero/Idle"); on_cell(pic, x0, 2, E + "enemyStatic01Dazed_00_Side", flip=True)
    on_cell(pic, x0, 2, "Sprites/Effects/EnemyStunStars_01")
    pic = new(9, 3); x0 = board(pic)
    on_cell(pic, x0, 1, "Sprites/Hero/Attack"); on_cell(pic, x0, 2, E + "enemyStatic01Dazed_00_Side", flip=True)
    on_cell(pic, x0, 2, "Sprites/Effects/EnemyStunStars_01")
    # 10: lightning strike.
    pic = new(10, 1); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Hero/Idle"); on_cell(pic, x0, 2, E + "enemyStaticDefense01Idle_Side", flip=True)
    on_cell(pic, x0, 2, "Sprites/Effects/HeroLightning_01")
    pic = new(10, 2); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Hero/Idle"); on_cell(pic, x0, 2, E + "enemyStaticDefense01Rubble")
    on_cell(pic, x0, 2, "Sprites/Effects/EnemyLightningScorch_01")
    pic = new(10, 3); x0 = board(pic)
    on_cell(pic, x0, 0, "Sprites/Hero/Idle"); on_cell(pic, x0, 1, "Sprites/Effects/EnemyEnergyRelease_01")
    for n in range(3):
        pic.rect(x0 + 30 + 14 * n, 6, 10, 4, ENERGY)
    # The empty look a panel has between two tutorials.
    pic = Picture(110, 66); pic.frame(PLATE_LIT, OUTLINE)
    pics["UI/Tutorials/TutorialImages/Tutorial_0_Image00"] = pic
    for pic in pics.values():
        pic.frame(RIM, OUTLINE)
    return pics


def window_parts():
    parts = {}
    panel = Picture(120, 150, PLATE); panel.frame(RIM, OUTLINE)
    panel.rect(6, 72, 108, 1, GOLD)
    parts["UI/Tutorials/TutorialPanel"] = panel
    header = Picture(150, 20, PLATE); header.frame(RIM, OUTLINE)
    parts["UI/Tutorials/TutorialHeader"] = header
    footer = Picture(150, 30, PLATE); footer.frame(RIM, OUTLINE)
    parts["UI/Tutorials/TutorialFooter"] = footer
    mark = Picture(12, 12, (0, 0, 0, 0))
    mark.rect(4, 1, 4, 10, GOLD); mark.rect(1, 4, 10, 4, GOLD)
    parts["UI/Tutorials/TutorialHeaderMark"] = mark
    for name, direction, x in (("Back", "left", 12), ("Next", "right", 3)):
        icon = Picture(16, 16, (0, 0, 0, 0)); icon.arrow(x, 8, direction, PALE, 5)
        parts[f"UI/Tutorials/TutorialIcon{name}"] = icon
    close = Picture(16, 16, (0, 0, 0, 0)); close.cross(8, 7, PALE)
    parts["UI/Tutorials/TutorialIconClose"] = close
    nxt = Picture(16, 16, (0, 0, 0, 0)); nxt.arrow(3, 8, "right", PALE, 5)
    parts["UI/Interstitials/InterstitialIconNext"] = nxt
    text = Picture(280, 62, (0x10, 0x14, 0x2A, 0xE0)); text.frame(RIM, OUTLINE)
    parts["UI/Interstitials/InterstitialTextFrame"] = text
    return parts


def backdrop(area):
    pic = Picture(192, 108, NIGHT)
    pic.stamp(S[f"Sprites/Background/{area}/Stars"], 0, 0); pic.stamp(S[f"Sprites/Background/{area}/Stars"], 144, 0)
    far = S[f"Sprites/Background/{area}/Far"]; pic.stamp(far, -80, 108 - 36 - len(far) + 30)
    water = S[f"Sprites/Background/{area}/Water"]
    pic.stamp(water, 0, 84); pic.stamp(water, 144, 84)
    return pic


def illustrations():
    pics = {}
    # The beacon dark over the marsh, a guardian and the young keeper setting out.
    pic = backdrop("Marsh")
    pic.stamp(S["Sprites/Background/Marsh/Moon"], 150, 8)
    pic.stamp(S["Sprites/Goal/PedestalGoal"], 120, 48)
    pic.stamp(S["Sprites/Enemies/enemyStatic01Idle_Side"], 84, 52, flip=True)
    pic.stamp(S["Sprites/Hero/Walk_00"], 30, 56)
    pic.frame(RIM, OUTLINE)
    pics["UI/Interstitials/InterstitialImageLevel01_01"] = pic
    # The storm's eye: the beacon burning, the last guardian in rubble, the keeper home.
    pic = backdrop("Eye")
    pic.stamp(S["Sprites/Background/Eye/Moon"], 33, 4)
    pic.stamp(S["Sprites/Goal/PedestalGoalOpen"], 78, 46)
    pic.stamp(S["Sprites/Enemies/enemyStatic01Rubble"], 126, 56)
    pic.stamp(S["Sprites/Hero/Idle"], 40, 56)
    pic.frame(RIM, OUTLINE)
    pics["UI/Interstitials/InterstitialImageLevel50_01"] = pic
    return pics


KEYS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!$%&*+-/:;<=>?@[]^_{|}~,'\"()`\\"


def write(path, header, pics):
    colours = {}
    for pic in pics.values():
        for row in pic.px:
            for colour in row:
                if colour[3] > 0:
                    colours.setdefault(colour, None)
    if len(colours) > len(KEYS):
        raise SystemExit(f"{path}: {len(colours)} colours, more than {len(KEYS)} keys")
    key = {colour: KEYS[i] for i, colour in enumerate(colours)}
    out = [f"# {line}" for line in header] + [""]
    for colour, k in key.items():
        hexa = "%02x%02x%02x" % colour[:3] + ("" if colour[3] == 255 else "%02x" % colour[3])
        out.append(f"palette {k} {hexa}")
    for name, pic in pics.items():
        out += ["", f"sprite {name} {pic.w} {pic.h}"]
        out += ["".join(key[c] if c[3] > 0 else "." for c in row) for row in pic.px]
    open(path, "w", encoding="utf-8").write("\n".join(out) + "\n")


def main():
    global S
    S = read_sprites()
    pics = tutorial_pictures()
    pics.update({k: v for k, v in window_parts().items() if k.startswith("UI/Tutorials")})
    write("data/art/tutorials.art",
          ["The tutorial window: a picture per panel, composed from the board's own sprites by",
           "tools/compose_panel_art.py (edit the script, not this file), and the window's frames."], pics)
    story = illustrations()
    story.update({k: v for k, v in window_parts().items() if k.startswith("UI/Interstitials")})
    write("data/art/story.art",
          ["The story pages: the two illustrations, composed from the backdrops and the board's",
           "sprites by tools/compose_panel_art.py (edit the script, not this file), and the frames."], story)


if __name__ == "__main__":
    main()
