#!/usr/bin/env python3
"""Draws the hero's skill poses, the skill cursors and the glowing skill statue as text art.

    python3 tools/art/draw_skills.py    # rewrites data/art/skills_hero.art, skills_board.art
                                        # and skills_statue.art

- The hero's poses start from his resting picture in hero.art with the sword taken out of his
  hand, then hold it the way each skill needs: upright while a skill is chosen, driven into the
  floor for the stationary skill, a dash with light streaking behind for the flash move, raised
  with a spark on its point and then swept forward for the stun spark, lifted to the sky and
  struck for the lightning.
- Skill cursors: an offered skill target shows four diamonds on its edges' middles instead of
  the step cursor's corner brackets; the aimed cell a diamond frame with four chevrons pointing
  in, instead of the ring and arrow.
- The skill statue lit: rays and a halo round the flame at its top, gold along the figure.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixel_canvas import Canvas, sprite_block  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ART = os.path.join(ROOT, "data", "art")

# Colours added to the hero's own: a gold glow, an ice-blue spark light, a faint light trail.
HERO_EXTRA = "palette g f8d86090\npalette e 8ae4ff\npalette t 9ab8d870\n"
GLOWS = ("g", "t")


def read_sprite(file_name, path):
    lines = open(os.path.join(ART, file_name)).read().split("\n")
    head = next(i for i, line in enumerate(lines) if line.startswith(f"sprite {path} "))
    width, height = int(lines[head].split()[2]), int(lines[head].split()[3])
    palette = [line for line in lines[:head] if line.startswith("palette")]
    c = Canvas(width, height)
    for y, row in enumerate(lines[head + 1:head + 1 + height]):
        for x, key in enumerate(row):
            c.set(x, y, key)
    return palette, c


def unarmed(idle):
    """The resting hero with the sword gone from his right: everything right of the body."""
    c = idle.copy()
    for y in range(16, 32):
        for x in range(23, 36):
            c.set(x, y, ".")
    # the hand keeps its outline on the right
    for y in range(18, 23):
        if c.get(22, y) != ".":
            c.set(23, y, "k")
    return c


def blade_up(c, x, tip, hilt):
    """An upright sword in the hand at (x, hilt): guard across, blade up to row `tip`."""
    c.rect(x, tip, x, hilt - 2, "w")
    c.rect(x - 2, hilt - 1, x + 2, hilt - 1, "y")
    c.rect(x, hilt, x, hilt + 1, "b")


def blade_down(c, x, hilt, tip):
    """The sword point down, driven into the floor below the hand."""
    c.rect(x, hilt, x, hilt + 1, "b")
    c.rect(x - 2, hilt + 2, x + 2, hilt + 2, "y")
    c.rect(x, hilt + 3, x, tip, "w")


def star(c, cx, cy, arm, key, centre="w"):
    for d in range(-arm, arm + 1):
        c.set(cx + d, cy, key)
        c.set(cx, cy + d, key)
    c.set(cx, cy, centre)


def glow_disc(c, cx, cy, r, key="g"):
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + 1 and c.get(x, y) == ".":
                c.set(x, y, key)


def finished(c):
    c.outline(ignore=GLOWS)
    return c


def ready(idle, frame):
    """A skill chosen: the sword held upright before him, light gathering on its point."""
    c = unarmed(idle)
    blade_up(c, 25, 6, 20)
    finished(c)
    if frame == 0:
        star(c, 25, 4, 1, "y")
        glow_disc(c, 25, 4, 2)
    else:
        star(c, 25, 4, 2, "y")
        glow_disc(c, 25, 4, 3)
    return c


def planted(idle, ring):
    """The stationary skill: the sword driven into the floor, a rune ring spreading from it."""
    c = unarmed(idle)
    blade_down(c, 25, 19, 33)
    finished(c)
    if ring:
        ring = Canvas(36, 36)
        ring.ring(25, 33, 10, 2.5, 1, "y")
        for y in range(36):
            for x in range(36):
                if ring.get(x, y) != "." and c.get(x, y) == "." and (x + y) % 4:
                    c.set(x, y, "y")
    return c


def dash(idle, streak):
    """The flash move: the hero leaning into a dash with light behind him, then all streak."""
    out = Canvas(36, 36)
    if not streak:
        lean = idle.shifted(3, 0)
        out.overlay(lean)
        for y, length in ((9, 10), (15, 8), (21, 11), (27, 7)):
            for x in range(12 - length, 12):
                if out.get(x, y) == ".":
                    out.set(x, y, "e" if x > 12 - length // 2 else "t")
        return out
    for y in range(36):
        for x in range(36):
            if idle.get(x, y) != "." and y % 2 == 0:
                out.set(x + 6, y, "e" if x % 3 else "w")
    for y in range(4, 34, 4):
        for x in range(max(0, 8 - y % 7), 18):
            if out.get(x, y) == ".":
                out.set(x, y, "t")
    return out


def throwing(idle, released):
    """The stun spark: the spark kindled on the raised point, then flung forward."""
    c = unarmed(idle)
    if not released:
        blade_up(c, 25, 7, 20)
        finished(c)
        star(c, 25, 4, 3, "y")
        for dx, dy in ((-2, -2), (2, -2), (-2, 2), (2, 2)):
            c.set(25 + dx, 4 + dy, "e")
        return c
    c.rect(24, 20, 25, 20, "b")
    c.rect(26, 18, 26, 22, "y")
    c.rect(27, 20, 33, 20, "w")
    finished(c)
    star(c, 32, 12, 2, "y")
    for x in range(27, 31):
        c.set(x, 15 - (x - 27), "t")
    return c


def calling(idle, struck):
    """The lightning: the sword lifted high to the sky, crackling, then struck and blazing."""
    c = unarmed(idle)
    blade_up(c, 25, 1, 18)
    finished(c)
    if not struck:
        for x, y in ((22, 3), (28, 5), (21, 7), (29, 2)):
            c.set(x, y, "e")
        return c
    for y in range(1, 16):
        if c.get(25, y) == "w":
            c.set(25, y, "e")
    for x, y in ((23, 1), (27, 1), (23, 3), (27, 3)):
        c.set(x, y, "e")
    for x, y in ((20, 0), (21, 1), (30, 0), (29, 1), (19, 5), (31, 5), (20, 9), (30, 9)):
        c.set(x, y, "e")
    return c


def hero_file():
    palette, idle = read_sprite("hero.art", "Sprites/Hero/Idle")
    poses = [
        ("SkillReady_00", ready(idle, 0)),
        ("SkillReady_01", ready(idle, 1)),
        ("SkillPlant_00", planted(idle, False)),
        ("SkillPlant_01", planted(idle, True)),
        ("SkillDash_00", dash(idle, False)),
        ("SkillDash_01", dash(idle, True)),
        ("SkillThrow_00", throwing(idle, False)),
        ("SkillThrow_01", throwing(idle, True)),
        ("SkillCall_00", calling(idle, False)),
        ("SkillCall_01", calling(idle, True)),
    ]
    return ["\n".join(palette) + "\n" + HERO_EXTRA] + [
        sprite_block(f"Sprites/Hero/{name}", pose) for name, pose in poses
    ]


def diamond(c, cx, cy, r, key):
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            if abs(x - cx) + abs(y - cy) <= r:
                c.set(x, y, key)


# The board's cursors fill this box, a little inside the floor tile.
CURSOR_W, CURSOR_H = 32, 24


def skill_cursor_idle():
    c = Canvas(CURSOR_W, CURSOR_H)
    mx, my = (CURSOR_W - 1) / 2, (CURSOR_H - 1) / 2
    for cx, cy in ((mx, 3.5), (mx, CURSOR_H - 4.5), (3.5, my), (CURSOR_W - 4.5, my)):
        diamond(c, cx, cy, 3, "y")
        diamond(c, cx, cy, 1, "w")
    c.outline()
    return c


def skill_cursor_active():
    c = Canvas(CURSOR_W, CURSOR_H)
    mx, my, right, bottom = (CURSOR_W - 1) / 2, CURSOR_H // 2, CURSOR_W - 2, CURSOR_H - 1
    # a diamond frame round the cell
    c.polygon([(1, my), (mx, 0), (right, my), (mx, bottom)], "y")
    c.polygon([(5, my), (mx, 3), (right - 4, my), (mx, bottom - 3)], ".")
    # chevrons pointing in from each side
    left_tip, right_tip, top_tip, bottom_tip = 8, CURSOR_W - 9, 6, CURSOR_H - 7
    for d in range(3):
        for t in range(-2 + d, 3 - d):
            c.set(left_tip + d, my + t, "w")
            c.set(right_tip - d, my + t, "w")
            for x in (int(mx) + t, int(mx) + 1 + t):
                c.set(x, top_tip + d, "w")
                c.set(x, bottom_tip - d, "w")
    c.outline()
    return c


def cursor_file():
    return [
        "palette k 0a0c14\npalette y f8d860\npalette w fffbe8\n",
        "# an offered skill target: four diamonds on the edges (the step cursor has brackets)",
        sprite_block("Sprites/Board/CursorSkillIdle", skill_cursor_idle(), pivot=(0.5, 0.5)),
        "# the aimed skill target: a diamond frame with four chevrons pointing in",
        sprite_block("Sprites/Board/CursorSkillActive", skill_cursor_active(), pivot=(0.5, 0.5)),
    ]


def statue_glow(frame):
    _, statue = read_sprite("pieces.art", "Sprites/Goal/PedestalGoalStatue")
    c = statue.copy()
    # gold creeping up the figure, a row band per frame
    top = 30 - 10 * frame
    for y in range(top, 30):
        for x in range(36):
            if c.get(x, y) == "l":
                c.set(x, y, "y")
    # the flame at the top flaring, rays out of it
    halo = Canvas(36, 45)
    halo.ring(18, 4, 5 + frame, 4 + frame, 1, "y")
    halo.ellipse(18, 4, 4 + frame, 3 + frame, "G")
    for y in range(45):
        for x in range(36):
            if c.get(x, y) == "." and halo.get(x, y) != ".":
                c.set(x, y, halo.get(x, y))
    for n in range(frame + 2):
        dx = (-9, 9, -7, 7)[n]
        step = 1 if dx > 0 else -1
        for s in range(2):
            c.set(18 + dx + s * step, 2 + (n // 2) * 6 + s, "w")
    return c


def statue_file():
    return [
        "palette k 0a0c14\npalette d 2a3148\npalette m 4a5878\npalette l 8a9cc0\n"
        "palette w fffbe8\npalette y f8d860\npalette G f8d86080\n",
        "# the skill statue lighting up on the first win of a level that teaches a skill",
    ] + [
        sprite_block(f"Sprites/Goal/PedestalGoalStatueGlow_0{n}", statue_glow(n), pivot=(0.5, 0.1))
        for n in range(3)
    ]


def main():
    header = (
        "# The hero's skill poses, the skill cursors and the lit skill statue, written by\n"
        "# tools/art/draw_skills.py from hero.art and pieces.art (edit the script, then run it).\n"
    )
    # Every part carries its own palette, so the parts go to separate files.
    for name, blocks in (("skills_hero.art", hero_file()), ("skills_board.art", cursor_file()),
                         ("skills_statue.art", statue_file())):
        with open(os.path.join(ART, name), "w") as out:
            out.write(header + "\n" + "\n".join(blocks))


if __name__ == "__main__":
    main()
