"""Draws the board's threat marks into data/art/threats.art (run from the repository root).

A threat mark lies on a cell an enemy will strike or walk into: ember stripes across the tile in
a frame, so it shows round whatever stands there. An offered step that would lose the level gets
a skull inside its cursor instead: the two differ in shape, not only in colour (and from the
obstacle cell's cross), and both stay readable at a phone's pixel ratio of 2.
"""

import os

from pixel_canvas import Canvas, sprite_block

ART = os.path.join(os.path.dirname(__file__), "..", "..", "data", "art")

# The floor tile's size, and the cursors' box a little inside it.
TILE_W, TILE_H = 30, 22
CURSOR_W, CURSOR_H = 32, 24


def threat_mark():
    c = Canvas(TILE_W, TILE_H)
    # stripes leaning right, two pixels of every six
    for y in range(TILE_H):
        for x in range(TILE_W):
            if (x + y) % 6 in (0, 1):
                c.set(x, y, "h")
    # a frame of solid ember round the tile, dark outside it
    c.rect(1, 1, TILE_W - 2, 2, "r")
    c.rect(1, TILE_H - 3, TILE_W - 2, TILE_H - 2, "r")
    c.rect(1, 1, 2, TILE_H - 2, "r")
    c.rect(TILE_W - 3, 1, TILE_W - 2, TILE_H - 2, "r")
    for x in range(TILE_W):
        c.set(x, 0, "k")
        c.set(x, TILE_H - 1, "k")
    for y in range(TILE_H):
        c.set(0, y, "k")
        c.set(TILE_W - 1, y, "k")
    return c


def deadly_mark():
    c = Canvas(CURSOR_W, CURSOR_H)
    # a skull inside the cursor's brackets: a round crown, hollow eyes, a jaw with teeth (the
    # obstacle cell has a cross, the threat mark stripes)
    cx = (CURSOR_W - 1) / 2
    c.ellipse(cx, 9, 7.5, 6.5, "w")
    c.rect(int(cx) - 5, 13, int(cx) + 6, 17, "w")
    c.rect(int(cx) - 4, 18, int(cx) + 5, 20, "w")
    # eyes and nose
    c.ellipse(cx - 3.5, 10, 2, 2, "d")
    c.ellipse(cx + 3.5, 10, 2, 2, "d")
    c.set(int(cx), 14, "d")
    c.set(int(cx) + 1, 14, "d")
    # gaps between the teeth
    for x in range(int(cx) - 3, int(cx) + 5, 2):
        c.set(x, 19, "d")
        c.set(x, 20, "d")
    c.outline()
    return c


def main():
    blocks = [
        "# The board's threat marks, written by tools/art/draw_threats.py (edit the script, then\n"
        "# run it).\n",
        "palette k 0a0c14\npalette r e8384f\npalette h e8384fc0\npalette d a8202e\npalette w fff4f0\n",
        "# a cell an enemy strikes or walks into in the coming enemy phase",
        sprite_block("Sprites/Board/ThreatMark", threat_mark(), pivot=(0.5, 0.5)),
        "# an offered cell whose order loses the level: a skull",
        sprite_block("Sprites/Board/DeadlyMoveMark", deadly_mark(), pivot=(0.5, 0.5)),
    ]
    with open(os.path.join(ART, "threats.art"), "w") as out:
        out.write("\n".join(blocks))


if __name__ == "__main__":
    main()
