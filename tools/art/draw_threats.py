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


# The mark keeps off the tile's outer ring, where an offered cell's corner brackets lie.
INSET = 2


def threat_mark():
    c = Canvas(TILE_W, TILE_H)
    x0, y0, x1, y1 = INSET, INSET, TILE_W - 1 - INSET, TILE_H - 1 - INSET
    # stripes leaning right, two pixels of every six
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if (x + y) % 6 in (0, 1):
                c.set(x, y, "h")
    # a frame of solid ember inside a dark line
    c.rect(x0 + 1, y0 + 1, x1 - 1, y0 + 2, "r")
    c.rect(x0 + 1, y1 - 2, x1 - 1, y1 - 1, "r")
    c.rect(x0 + 1, y0 + 1, x0 + 2, y1 - 1, "r")
    c.rect(x1 - 2, y0 + 1, x1 - 1, y1 - 1, "r")
    for x in range(x0, x1 + 1):
        c.set(x, y0, "k")
        c.set(x, y1, "k")
    for y in range(y0, y1 + 1):
        c.set(x0, y, "k")
        c.set(x1, y, "k")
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
