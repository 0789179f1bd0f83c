#!/usr/bin/env python3
"""Draws the portals, the enemy projectile, the goal and the hero's portal pictures as text art.

    python3 tools/art/draw_pieces.py    # rewrites data/art/portals.art, projectiles.art,
                                        # goal.art and hero_portal.art

- Portals: four looks, told apart by shape first (a ring, a diamond, a triangle, a square on the
  floor, the same sign floating over it) and by colour second (sky blue, jade, violet, rose).
- The projectile: a round fire orb, the same from every side, since it flies along rows and
  columns alike; it kindles at the shooter's cell and bursts on the hero.
- The goal: a stone gate with a pointed arch between two obelisks, nothing like the chest or any heads-up icon;
  sealed with a moon-marked slab, then open with light pouring up out of it.
- The hero sinking into a portal: the figure melting into light from the feet up.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixel_canvas import Canvas, sprite_block  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ART = os.path.join(ROOT, "data", "art")

# A portal: (name, shape, deep colour, bright colour, glow with alpha)
PORTALS = [
    ("Ring", "ring", "2a78b0", "8ae4ff", "8ae4ff60"),
    ("Diamond", "diamond", "1e8a5a", "8af0b8", "8af0b860"),
    ("Triangle", "triangle", "6a3aa8", "d0a8ff", "d0a8ff60"),
    ("Square", "square", "a83a6a", "ffa8cc", "ffa8cc60"),
]


def floor_shape(c, shape, cx, cy, rx, ry, key, inset=0):
    rx, ry = rx - inset, ry - inset * ry / rx
    if shape == "ring":
        c.ellipse(cx, cy, rx, ry, key)
    elif shape == "diamond":
        c.polygon([(cx - rx, cy), (cx, cy - ry), (cx + rx, cy), (cx, cy + ry)], key)
    elif shape == "triangle":
        c.polygon([(cx - rx, cy + ry), (cx, cy - ry), (cx + rx, cy + ry)], key)
    else:
        c.rect(round(cx - rx * 0.8), round(cy - ry), round(cx + rx * 0.8), round(cy + ry), key)


def portal(shape, frame):
    c = Canvas(36, 36)
    cx, cy = 17.5, 27
    # the light rising from the floor sign, faint, swaying with the frame
    for y in range(15, 27):
        half = 4 + (y - 15) // 4
        for x in range(int(cx - half), int(cx + half) + 1):
            if (x + y + frame) % 3:
                c.set(x, y, "g")
    floor_shape(c, shape, cx, cy, 14, 6, "a")
    floor_shape(c, shape, cx, cy, 14, 6, "l", inset=2)
    floor_shape(c, shape, cx, cy, 14, 6, "a", inset=4)
    floor_shape(c, shape, cx, cy, 14, 6, "d", inset=6)
    # sparks turning round the sign
    for n in range(3):
        angle = (n * 3 + frame) % 9
        sx = [4, 8, 14, 21, 27, 31, 27, 14, 8][angle]
        sy = [27, 23, 21, 21, 23, 27, 31, 32, 31][angle]
        c.set(sx, sy, "w")
    # the sign floating over the floor, bobbing a pixel
    bob = (0, -1, 0)[frame]
    sign = Canvas(36, 36)
    floor_shape(sign, shape, cx, 9 + bob, 6.5, 6.5, "l")
    floor_shape(sign, shape, cx, 9 + bob, 6.5, 6.5, "a", inset=2.5)
    sign.outline()
    c.overlay(sign)
    c.outline(ignore=("g",))
    return c


def portal_file():
    blocks = [
        "# Portals, written by tools/art/draw_pieces.py (edit that, then run it). The two portals "
        "of a\n# pair share a look; pairs differ by the sign's shape first and its colour second.\n"
        "# Three frames each of the sparks turning and the sign bobbing.\n",
        "palette k 0a0c14\npalette w f4f4ff\n",
    ]
    for number, (name, shape, deep, bright, glow) in enumerate(PORTALS):
        keys = "ABCD"[number], "EFGH"[number], "IJLM"[number], "NOPQ"[number]
        blocks.append(
            f"palette {keys[0]} {deep}\npalette {keys[1]} {bright}\npalette {keys[2]} {glow}\n"
            f"palette {keys[3]} 10142a\n"
        )
        for frame in range(3):
            text = "\n".join(portal(shape, frame).text())
            text = text.translate(str.maketrans({"a": keys[0], "l": keys[1], "g": keys[2],
                                                 "d": keys[3]}))
            blocks.append(f"sprite Sprites/Portal/Portal{name}_{frame:02d} 36 36 pivot 0.5 0.236\n"
                          + text + "\n")
    return blocks


def orb(radius, flicker):
    c = Canvas(14, 14)
    c.ellipse(6.5, 6.5, radius + 1.5, radius + 1.5, "g")
    c.ellipse(6.5, 6.5, radius, radius, "o")
    c.ellipse(6.5 - 0.5 * flicker, 6.5 - 0.5, max(radius - 1.5, 0.6), max(radius - 1.5, 0.6), "y")
    c.ellipse(6.5 - flicker, 5.5, max(radius - 3, 0.5), max(radius - 3, 0.5), "w")
    c.outline(ignore=("g",))
    return c


def burst(step):
    c = Canvas(24, 24)
    r = 4 + 3 * step
    for n in range(8):
        dx, dy = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1)][n]
        length = r if n % 2 == 0 else r - 2
        c.line(12 + dx * (length - 3), 12 + dy * (length - 3), 12 + dx * length, 12 + dy * length,
               "y" if step < 2 else "o")
    if step < 2:
        c.ellipse(11.5, 11.5, 4 - step, 4 - step, "o")
        c.ellipse(11.5, 11.5, 2.5 - step, 2.5 - step, "w")
    else:
        c.ring(11.5, 11.5, 5, 5, 1, "g")
    c.outline(ignore=("g",))
    return c


def projectile_file():
    blocks = [
        "# The shooters' projectile, written by tools/art/draw_pieces.py (edit that, then run it):"
        "\n# a fire orb that reads the same whichever way it flies, kindling, flying and bursting.\n",
        "palette k 0a0c14\npalette o f08a30\npalette y ffd860\npalette w fff8e0\n"
        "palette g f08a3070\n",
    ]
    for n, (radius, flicker) in enumerate([(1.5, 0), (3, 0)]):
        blocks.append(sprite_block(f"Sprites/Effects/ProyectileKindle_{n:02d}", orb(radius, flicker),
                                   pivot=(0.5, 0.5)))
    blocks.append(sprite_block("Sprites/Effects/Proyectile", orb(4, 0), pivot=(0.5, 0.5)))
    blocks.append(sprite_block("Sprites/Effects/Proyectile_01", orb(4, 1), pivot=(0.5, 0.5)))
    for step in range(3):
        blocks.append(sprite_block(f"Sprites/Effects/ProyectileHit_{step:02d}", burst(step),
                                   pivot=(0.5, 0.5)))
    return blocks


def gate(open_):
    c = Canvas(36, 36)
    c.rect(2, 29, 33, 33, "d")  # the step
    c.rect(2, 29, 33, 29, "m")
    for x in (3, 30):  # the obelisks flanking it
        c.rect(x, 12, x + 2, 29, "m")
        c.polygon([(x, 12), (x + 1, 6), (x + 2, 12)], "m")
    c.polygon([(11, 29), (11, 12), (17.5, 2), (24, 12), (24, 29)], "m")  # the gate
    c.rect(11, 12, 12, 29, "l")
    c.outline()
    inner = "w" if open_ else "d"
    c.polygon([(13, 29), (13, 15), (17.5, 8), (22, 15), (22, 29)], "k")
    c.polygon([(14, 28), (14, 15), (17.5, 9), (21, 15), (21, 28)], inner)
    if open_:
        c.polygon([(15, 28), (15, 16), (17.5, 12), (20, 16), (20, 28)], "y")
        c.rect(17, 13, 18, 28, "w")
    else:
        # the moon mark on the slab, and its bar
        c.ellipse(17.5, 18, 3, 3, "l")
        c.ellipse(18.5, 17.5, 2.5, 2.5, "d")
        c.rect(14, 23, 21, 23, "m")
    for x in (4, 31):  # a lamp on each obelisk, lit once the gate opens
        c.set(x, 15, "y" if open_ else "d")
        c.set(x, 16, "y" if open_ else "d")
    c.set(17, 4, "y")  # the keystone's gem
    c.set(18, 4, "y")
    return c


def open_gate():
    c = gate(True)
    beam = Canvas(36, 36)
    for y in range(0, 10):
        for x in range(15, 21):
            beam.set(x, y, "g" if x in (15, 20) else "w")
    for cx, cy, r in ((17.5, 5, 7), (17.5, 1, 5)):
        beam.ring(cx, cy, r, r / 3, 1, "y")
    for y in range(36):
        for x in range(36):
            if c.get(x, y) == ".":
                c.set(x, y, beam.get(x, y))
    for x, y in ((3, 8), (31, 10), (6, 18), (30, 20)):
        c.set(x, y, "y")
    return c


def goal_file():
    return [
        "# The goal, written by tools/art/draw_pieces.py (edit that, then run it): a stone gate with"
        "\n# a pointed arch between two obelisks, unlike the chest and every heads-up icon. Sealed, the arch holds a dark"
        "\n# slab with a moon mark; open, it holds light that pours up out of it in a beam with"
        "\n# rings. The open picture covers the sealed one, so it can fade in over it.\n",
        "palette k 0a0c14\npalette d 2a3148\npalette m 4a5878\npalette l 8a9cc0\n"
        "palette w fffbe8\npalette y f8d860\npalette g f8d86070\n",
        sprite_block("Sprites/Goal/PedestalGoal", gate(False), pivot=(0.5, 0.15)),
        sprite_block("Sprites/Goal/PedestalGoalOpen", open_gate(), pivot=(0.5, 0.15)),
    ]


def hero_idle():
    lines = open(os.path.join(ART, "hero.art")).read().split("\n")
    start = lines.index("sprite Sprites/Hero/Idle 36 36 pivot 0.5 0.05")
    palette = [line for line in lines[:start] if line.startswith("palette")]
    c = Canvas(36, 36)
    for y, row in enumerate(lines[start + 1:start + 37]):
        for x, key in enumerate(row):
            c.set(x, y, key)
    return palette, c


def sinking(c, level):
    """The hero from row `level` down turned to light, a few sparks rising from it."""
    out = c.copy()
    for y in range(level, 36):
        for x in range(36):
            if out.get(x, y) != ".":
                out.set(x, y, "g" if (x + y) % 2 else "G")
    for n, x in enumerate((12, 17, 22, 26)):
        out.set(x, level - 3 - (n % 2) * 3, "w")
    return out


def hero_portal_file():
    palette, idle = hero_idle()
    return [
        "# The hero going into and out of a portal, written by tools/art/draw_pieces.py from the"
        "\n# resting picture in hero.art (edit that, then run it): melting into light from the feet"
        "\n# up.\n",
        "\n".join(palette) + "\npalette g f4f4ff90\npalette G 8ae4ffb0\n",
        sprite_block("Sprites/Hero/PortalSink_00", sinking(idle, 24)),
        sprite_block("Sprites/Hero/PortalSink_01", sinking(idle, 12)),
    ]


def main():
    for name, blocks in (("portals.art", portal_file()), ("projectiles.art", projectile_file()),
                         ("goal.art", goal_file()), ("hero_portal.art", hero_portal_file())):
        with open(os.path.join(ART, name), "w") as out:
            out.write("\n".join(blocks))


if __name__ == "__main__":
    main()
