#!/usr/bin/env python3
"""Draws the moving enemies and the shooters as text art.

    python3 tools/art/draw_enemies.py    # rewrites data/art/enemies_moving.art,
                                         # data/art/enemies_shooters.art and their clips in
                                         # data/animations/enemies_moving.anim

Each figure is a few filled shapes, outlined and rim-lit by pixel_canvas. Side pictures face
right (the game flips them for left); Up is seen from behind, Down from the front. Every kind has
its own outline so it reads without colour at phone size:

- walker: a stone hound on four legs, long and low, horn swept back;
- jumper: a squat stone toad with big folded hind legs and two feelers;
- moving shooters: a cart on two wheels under a dome, with a barrel that shows where it shoots:
  across the body for a row (_LR), a tall chimney for up, a round bore at the viewer for down;
- static shooter: a square tower with battlements and a cannon toward its facing;
- rotating shooter: a round drum under an onion dome with a spike, cannon toward its facing.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixel_canvas import Canvas, sprite_block  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SIZE = 36
GROUND = 33  # the lowest drawn row; the pivot (0.05 from the bottom) sits on it

PALETTE = """palette k 0a0c14
palette d 1c1626
palette e ff5a3a
palette y ffd080
palette w f4f0e0
palette a 8a6a50
palette A b8967a
palette z 5a4436
palette j 5a8050
palette J 8ab878
palette q 3a5436
palette s 5a6478
palette S 8a96ac
palette t 3a4254
palette b c8963a
palette B f0c870
palette p 6a7088
palette P 98a0b8
palette n 444a5e
palette c 3a8a80
palette C 70c0b0
palette v 245a54
palette o f08a30
palette f ffd860
palette M 6a5878
palette L a898b8
palette N 4a3e5c
palette g b8c0d0
palette G 7a8298
palette u 5a6e98
palette U 9aacd8
palette i 34446a
palette r c83a28
palette h d8ccb0
"""

FACINGS = ("Side", "Up", "Down")


class Pose:
    """How a picture differs from the resting one."""

    def __init__(self, name, bob=0, lean=0, eye="lit", weapon=0, step=0, cracked=False):
        self.name = name
        self.bob = bob  # rows the upper body sinks (+) or rises (-)
        self.lean = lean  # columns the head sways
        self.eye = eye  # lit, flare, crossed, out
        self.weapon = weapon  # -1 drawn back, 0 at rest, 1 thrust out
        self.step = step  # 0 standing, 1 and 2 the two strides, 3 crouch, 4 in the air
        self.cracked = cracked


POSES = [
    Pose("Idle"),
    Pose("Ready", bob=1, eye="flare", weapon=-1),
    Pose("Strike", eye="flare", weapon=1),
    Pose("Dazed_00", lean=-1, eye="crossed", bob=1),
    Pose("Dazed_01", lean=1, eye="crossed", bob=1),
    Pose("Cracked", eye="out", cracked=True),
]
WALK_POSES = [Pose("Walk_00", step=1), Pose("Walk_01", step=2)]
JUMP_POSES = [Pose("Crouch", step=3, bob=2), Pose("Leap", step=4, bob=-6)]


def eye(c, x, y, pose, wide=2):
    if pose.eye == "out":
        c.rect(x, y, x + wide - 1, y, "d")
    elif pose.eye == "crossed":
        c.set(x, y, "y")
        c.set(x + wide - 1, y + 1, "y")
        c.set(x + wide - 1, y, "e")
        c.set(x, y + 1, "e")
    elif pose.eye == "flare":
        c.rect(x, y, x + wide - 1, y, "w")
        c.set(x - 1, y, "y")
        c.set(x + wide, y, "y")
    else:
        c.rect(x, y, x + wide - 1, y, "e")
        c.set(x, y, "y")


def crack(c, points):
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        c.line(x0, y0, x1, y1, "k")


def finish(c, shades):
    c.outline()
    for body, light, dark in shades:
        c.shade(body, light, dark)


# The walker: a stone hound, long and low on four legs, horn swept back, tail up.
def walker(facing, pose):
    c = Canvas(SIZE, SIZE)
    b = pose.bob
    stride = {0: (0, 0), 1: (2, -2), 2: (-2, 2), 3: (0, 0), 4: (0, 0)}[pose.step]
    if facing == "Side":
        lunge = 2 * pose.weapon
        # far legs, then body, then near legs
        for x, s in ((9, stride[1]), (21, stride[0])):
            c.rect(x + s, 24, x + s + 2, GROUND, "z")
        c.line(7, 19 + b, 2, 13 + b, "a", 2)  # tail
        c.ellipse(16, 20 + b, 10, 5, "a")
        hx = 27 + lunge
        c.ellipse(hx, 17 + b, 4.5, 4, "a")
        c.rect(hx + 2, 17 + b, hx + 6, 20 + b, "a")  # snout
        c.line(hx - 2, 14 + b, hx - 7, 9 + b, "a", 2)  # horn
        for x, s in ((6, stride[0]), (18, stride[1])):
            c.rect(x + s, 24, x + s + 2, GROUND, "a")
            c.rect(x + s, GROUND, x + s + 3, GROUND, "a")
        finish(c, [("a", "A", "z")])
        eye(c, hx, 16 + b, pose)
        c.set(hx + 5, 21 + b, "w")  # tusk
        if pose.weapon == 1:
            c.rect(hx + 3, 20 + b, hx + 6, 20 + b, "d")  # jaws open
        if pose.cracked:
            crack(c, [(12, 16), (15, 20), (13, 23), (17, 25)])
    else:
        front = facing == "Down"
        c.ellipse(17.5, 21 + b, 10, 6, "a")
        for x, s in ((10, stride[0]), (23, stride[1])):
            c.rect(x, 25 + min(s, 0), x + 2, GROUND, "a")
            c.rect(x - 1, GROUND, x + 3, GROUND, "a")
        if front:
            c.ellipse(17.5 + pose.lean, 19 + b, 7, 6, "a")
            c.rect(14 + pose.lean, 22 + b, 21 + pose.lean, 26 + b, "a")  # snout
        else:
            c.line(17, 17 + b, 17, 5 + b, "a", 2)  # tail raised
            c.ellipse(17.5, 4 + b, 2.5, 2.5, "a")  # its tuft
        for sx in (-1, 1):
            hx = 17.5 + pose.lean + sx * 4
            c.line(round(hx), 14 + b, round(hx + sx * 5), 8 + b, "a", 2)  # horns
        finish(c, [("a", "A", "z")])
        if front:
            eye(c, 14 + pose.lean, 17 + b, pose)
            eye(c, 20 + pose.lean, 17 + b, pose)
            c.set(14 + pose.lean, 27 + b, "w")
            c.set(21 + pose.lean, 27 + b, "w")
            if pose.weapon == 1:
                c.rect(16 + pose.lean, 25 + b, 19 + pose.lean, 25 + b, "d")
        else:
            c.rect(12, 20 + b, 23, 20 + b, "z")  # the spine's ridge
            for x in (13, 16, 19, 22):
                c.set(x, 19 + b, "A")
        if pose.cracked:
            crack(c, [(13, 17), (16, 21), (14, 24), (18, 26)])
    return c


# The jumper: a squat stone toad on big folded hind legs, two feelers with glowing tips.
def jumper(facing, pose):
    c = Canvas(SIZE, SIZE)
    b = pose.bob
    air = pose.step == 4
    squash = 1 if pose.step == 3 else 0
    if facing == "Side":
        lunge = 2 * pose.weapon
        cx = 17 + lunge
        if air:
            c.line(12, 27 + b, 7, GROUND - 2, "j", 2)  # hind leg stretched
            c.line(23, 27 + b, 26, GROUND - 3, "j", 2)
        c.ellipse(cx, 22 + b, 8 + squash, 7 - squash, "j")
        c.ellipse(cx + 5, 17 + b, 4, 3.5, "j")  # head
        if not air:
            c.ellipse(11, 27 + b // 2, 5 + squash, 4, "j")  # thigh
            c.rect(5, GROUND - 1, 16, GROUND, "j")  # foot
            c.rect(22 + lunge, 26 + b, 24 + lunge, GROUND, "j")  # arm
            c.rect(22 + lunge, GROUND, 26 + lunge, GROUND, "j")
        tip = (cx - 1 - pose.lean, 7 + b)
        c.line(cx + 3, 14 + b, tip[0], tip[1], "j")
        c.line(cx + 6, 14 + b, tip[0] + 5, tip[1] - 1, "j")
        finish(c, [("j", "J", "q")])
        for x, y in (tip, (tip[0] + 5, tip[1] - 1)):
            c.set(x, y, "f")
        eye(c, cx + 6, 16 + b, pose)
        c.rect(cx + 4, 20 + b, cx + 8, 20 + b, "q")  # mouth
        if pose.weapon == 1:
            c.rect(cx + 5, 20 + b, cx + 8, 21 + b, "d")
        if pose.cracked:
            crack(c, [(14, 17), (17, 21), (15, 25), (19, 27)])
    else:
        front = facing == "Down"
        lx = pose.lean
        if air:
            for sx in (-1, 1):
                c.line(round(17.5 + sx * 6), 26 + b, round(17.5 + sx * 10), GROUND - 2, "j", 2)
        c.ellipse(17.5 + lx, 22 + b, 9 + squash, 7 - squash, "j")
        if not air:
            for x in (8, 27):
                c.ellipse(x, 27, 4 + squash, 4, "j")
                c.rect(x - 4, GROUND - 1, x + 4, GROUND, "j")
            if front:  # the front feet between the thighs
                for x in (13, 21):
                    c.rect(x + lx, 26, x + 1 + lx, GROUND, "j")
        if not front:  # the crest along its back
            for x in (13, 17, 21):
                c.polygon([(x - 1 + lx, 16 + b), (x + 2 + lx, 16 + b), (x + 0.5 + lx, 11 + b)], "j")
        for sx in (-1, 1):
            c.line(round(17.5 + lx + sx * 3), 16 + b, round(17.5 + lx + sx * 7), 7 + b, "j")
        finish(c, [("j", "J", "q")])
        for sx in (-1, 1):
            c.set(round(17.5 + lx + sx * 7), 7 + b, "f")
        if front:
            eye(c, 13 + lx, 19 + b, pose)
            eye(c, 21 + lx, 19 + b, pose)
            c.rect(14 + lx, 24 + b, 21 + lx, 24 + b, "q")
            if pose.weapon == 1:
                c.rect(15 + lx, 24 + b, 20 + lx, 25 + b, "d")
        else:
            for x, y in ((14, 20), (20, 19), (17, 24), (12, 24), (23, 23)):
                c.set(x + lx, y + b, "J")
        if pose.cracked:
            crack(c, [(14, 17), (17, 21), (15, 24), (19, 26)])
    return c


# The moving shooter: a cart on two wheels under a dome; its barrel shows where it shoots.
def cart(facing, pose, aim):
    c = Canvas(SIZE, SIZE)
    b = pose.bob
    roll = pose.step in (1, 2)
    lx = pose.lean
    side = facing == "Side"
    # the barrel goes first when it lies behind the dome (up, or across the body)
    if aim == "LR":
        ext = 1 if pose.weapon == -1 else 0
        c.rect(2 + ext, 14 + b, 33 - ext, 16 + b, "s")
        c.rect(1 + ext, 13 + b, 2 + ext, 17 + b, "s")
        c.rect(33 - ext, 13 + b, 34 - ext, 17 + b, "s")
    elif aim == "Up":
        top = 2 + (1 if pose.weapon == -1 else 0)
        c.rect(15 + lx, top + b, 19 + lx, 12 + b, "s")
        c.rect(14 + lx, top - 1 + b, 20 + lx, top + 1 + b, "s")
    c.ellipse(17.5 + lx, 15 + b, 7.5, 6, "s")  # dome
    c.rect(6, 19, 29, 27, "s")  # chassis
    if side:  # seen from the side it is longer, with a ram at the front
        c.rect(3, 20, 31, 26, "s")
        c.polygon([(31, 20), (34, 23), (31, 26)], "s")
    if facing == "Up":  # the pennant streaming behind it
        c.line(26, 3 + b, 26, 12 + b, "t")
        c.polygon([(27, 3 + b), (32, 5 + b), (27, 7 + b)], "b")
    if aim == "Down":  # the barrel hangs under the chassis, toward the viewer
        c.rect(15, 27, 20, 31, "s")
        c.rect(14, 31 - pose.weapon, 21, GROUND - pose.weapon, "s")
    for wx in ((10, 25) if side else (8, 27)):
        c.ellipse(wx, 29, 3.6 if side else 2.5, 3.6, "t")
    finish(c, [("s", "S", "t")])
    for wx in ((10, 25) if side else (8, 27)):
        c.set(wx, 29, "b")
        if side:
            spoke = (1, 0) if roll and pose.step == 1 else (0, 1)
            c.set(wx + spoke[0], 29 + spoke[1], "B")
            c.set(wx - spoke[0], 29 - spoke[1], "B")
    c.rect(7, 22, 28, 22, "b")  # brass band
    c.rect(7, 21, 28, 21, "B")
    if aim == "Down":
        # a round bore toward the viewer under the dome
        grow = 1 if pose.weapon == 1 else 0
        c.ellipse(17.5 + lx, 21 + b, 4 + grow, 4 + grow, "k")
        c.ellipse(17.5 + lx, 21 + b, 3 + grow, 3 + grow, "b")
        c.ellipse(17.5 + lx, 21 + b, 1.6 + grow, 1.6 + grow, "d")
        if pose.weapon == 1:
            c.set(17 + lx, 21 + b, "f")
            c.set(18 + lx, 21 + b, "f")
    # eyes in the dome: the side view shows one
    if side:
        eye(c, 20 + lx, 13 + b, pose)
    elif facing == "Down":
        eye(c, 14 + lx, 13 + b, pose)
        eye(c, 20 + lx, 13 + b, pose)
    else:
        c.rect(14 + lx, 13 + b, 21 + lx, 13 + b, "t")
    if pose.weapon == 1:
        if aim == "LR":
            for x in (0, 35):
                c.rect(x, 14 + b, x, 16 + b, "f")
        elif aim == "Up":
            c.rect(16 + lx, 0 + b, 18 + lx, 0 + b, "f")
    if pose.cracked:
        crack(c, [(12, 15), (15, 19), (13, 23), (17, 26)])
    return c


# The static shooter: a square tower with battlements, a cannon toward its facing.
def tower(facing, pose, crown="battlements"):
    c = Canvas(SIZE, SIZE)
    b = pose.bob
    lx = pose.lean
    back = -1 if pose.weapon == -1 else 0  # barrel drawn in
    if facing == "Up":
        c.rect(16 + lx, 2 + b - back, 19 + lx, 12 + b, "t")  # barrel over the top
        c.rect(15 + lx, 1 + b - back, 20 + lx, 3 + b - back, "t")
    if crown == "battlements":
        c.rect(10, 12 + b, 25, 30, "p")
        for x in (10, 16, 22):
            c.rect(x + lx, 9 + b, x + 3 + lx, 12 + b, "p")
        c.rect(7, 30, 28, GROUND, "n")
        shades = [("p", "P", "n")]
    else:
        c.ellipse(17.5, 22, 8, 8, "c")  # drum
        c.rect(10, 16, 25, 29, "c")
        c.ellipse(17.5 + lx, 12 + b, 6.5, 5, "c")  # onion dome
        c.polygon([(15 + lx, 8 + b), (20 + lx, 8 + b), (17.5 + lx, 2 + b)], "c")
        c.line(17 + lx, 0 + b + 1, 17 + lx, 3 + b, "c")  # spike
        c.rect(8, 29, 27, GROUND, "v")
        shades = [("c", "C", "v")]
    if facing == "Side":
        x0 = 24 + back
        c.rect(x0, 18, 32 + back + pose.weapon, 21, "t")
        c.rect(32 + back + pose.weapon, 17, 33 + back + pose.weapon, 22, "t")
    finish(c, shades + [("t", "S", "t")])
    body = "p" if crown == "battlements" else "c"
    if facing == "Down":
        grow = 1 if pose.weapon == 1 else 0
        c.ellipse(17.5, 21, 4 + grow, 4 + grow, "k")
        c.ellipse(17.5, 21, 3 + grow, 3 + grow, "t")
        c.ellipse(17.5, 21, 1.6 + grow, 1.6 + grow, "d")
        if pose.eye in ("lit", "flare"):
            c.set(17, 21, "e" if pose.eye == "lit" else "f")
            c.set(18, 21, "o" if pose.eye == "lit" else "f")
        eye(c, 16 + lx, 15 + b, pose)
    elif facing == "Side":
        eye(c, 19 + lx, 15 + b, pose)
        if pose.weapon == 1:
            c.rect(34 + pose.weapon, 18, 34 + pose.weapon, 21, "f")
    else:
        c.rect(15, 16, 20, 16, "n" if body == "p" else "v")  # a closed hatch
    if crown == "battlements" and facing != "Up":
        c.rect(12, 25, 13, 28, "d")  # arrow slit
    if crown != "battlements":
        c.rect(10, 24, 25, 24, "b")  # brass band round the drum
        c.rect(10, 23, 25, 23, "B")
    if pose.weapon == 1 and facing == "Up":
        c.rect(16 + lx, 0 + b, 19 + lx, 0 + b, "f")
    if pose.cracked:
        crack(c, [(13, 14), (16, 18), (14, 22), (18, 27)])
    return c


# A static warden's weapon toward its facing: forward in the side view, raised on its right
# from behind, lowered in front of it from the front. `both` blades it at both ends.
def weapon(c, facing, pose, tip="g", shaft="b", both=False, y=19):
    reach = pose.weapon  # -1 drawn back, 1 thrust out
    if facing == "Side":
        x0, x1 = (0 if both else 12) - reach, 33 + reach
        c.rect(x0 + 1, y, x1 - 2, y, shaft)
        for x, d in ((x1, -1),) + (((x0, 1),) if both else ()):
            c.polygon([(x + 3 * d, y - 2), (x, y), (x + 3 * d, y + 2)], tip)
    else:
        top, bottom = (3 - reach, 30) if facing == "Up" else (8, 33 + reach)
        if both:
            top, bottom = 1 - reach, 33 + reach
        x = 29
        c.rect(x, top + 2, x, bottom - 2, shaft)
        ends = []
        if facing == "Up" or both:
            ends.append((top, 1))
        if facing == "Down" or both:
            ends.append((bottom, -1))
        for yy, d in ends:
            c.polygon([(x - 2, yy + 3 * d), (x, yy), (x + 2, yy + 3 * d)], tip)


def plinth(c):
    c.rect(9, 31, 26, GROUND, "N")


# The fire keeper: a brazier on a stone stem, flames for a head, holding a burning brand.
def brazier(facing, pose):
    c = Canvas(SIZE, SIZE)
    b = pose.bob
    lx = pose.lean
    lean = {"Side": 2, "Up": 0, "Down": 0}[facing] + lx
    tall = {-1: -2, 0: 0, 1: 2}[pose.weapon] - (2 if pose.eye == "crossed" else 0)
    weapon(c, facing, pose, tip="o", shaft="b", y=22)
    c.rect(15, 21, 20, 31, "M")  # the stem
    c.rect(11, 28, 24, 31, "M")
    plinth(c)
    # flames: three tongues leaning toward the facing
    for x0, x1, height in ((8, 16, 7), (13, 22, 11), (19, 27, 7)):
        c.polygon([(x0, 12 + b), ((x0 + x1) / 2 + lean, 12 + b - height - tall), (x1, 12 + b)], "o")
    c.polygon([(7, 11 + b), (28, 11 + b), (24, 20 + b), (11, 20 + b)], "b")  # the bowl
    finish(c, [("M", "L", "N"), ("b", "B", "z")])
    for x0, x1, height in ((10, 14, 4), (15, 20, 7), (21, 25, 4)):
        c.polygon([(x0, 12 + b), ((x0 + x1) / 2 + lean, 12 + b - height - tall), (x1, 12 + b)], "f")
    if facing != "Up":
        if facing == "Side":
            eye(c, 20 + lx, 15 + b, pose)
        else:
            eye(c, 13 + lx, 15 + b, pose)
            eye(c, 21 + lx, 15 + b, pose)
    else:
        c.rect(11, 15 + b, 24, 15 + b, "z")  # the bowl's back band
    if pose.cracked:
        crack(c, [(12, 12), (15, 16), (17, 22), (16, 28)])
    return c


# The shield bearer: a squat helmed warden behind a tall tower shield on the guarded side.
def pavise(facing, pose):
    c = Canvas(SIZE, SIZE)
    b = pose.bob
    lx = pose.lean
    push = pose.weapon  # the shield swings out to strike
    if facing == "Up":
        c.rect(6, 4 + b, 29, 9 + b, "u")  # the shield's top behind its head
    c.rect(10, 14 + b, 25, 30, "M")  # body
    c.rect(12 + lx, 7 + b, 23 + lx, 14 + b, "M")  # flat-topped helm
    c.rect(11 + lx, 13 + b, 24 + lx, 14 + b, "M")
    plinth(c)
    if facing == "Side":
        c.rect(25 + push, 4 + b, 29 + push, 32, "u")  # the shield edge-on
        c.polygon([(25 + push, 4 + b), (29 + push, 4 + b), (27 + push, 1 + b)], "u")
    elif facing == "Down":
        c.rect(7, 12 + b - push, 28, 32, "u")  # the shield's face
        c.polygon([(7, 12 + b - push), (28, 12 + b - push), (17.5, 8 + b - push)], "u")
    finish(c, [("M", "L", "N"), ("u", "U", "i")])
    if facing == "Side":
        c.rect(19 + lx, 10 + b, 23 + lx, 10 + b, "d")  # visor slit
        eye(c, 21 + lx, 10 + b, pose)
        c.rect(27 + push, 8 + b, 27 + push, 28, "r")  # the chevron seen edge-on
    elif facing == "Down":
        c.rect(14 + lx, 10 + b - push, 21 + lx, 10 + b - push, "d")
        eye(c, 15 + lx, 10 + b - push, pose)
        eye(c, 19 + lx, 10 + b - push, pose)
        for n in range(5):  # the chevron on its face
            c.set(12 + n, 18 + n + b, "r")
            c.set(23 - n, 18 + n + b, "r")
            c.set(12 + n, 19 + n + b, "r")
            c.set(23 - n, 19 + n + b, "r")
    else:
        c.rect(13, 18, 22, 18, "N")
    if pose.cracked:
        crack(c, [(13, 9), (15, 15), (13, 21), (16, 28)])
    return c


# The turning defender: a round warden on a wide turntable, a round shield on the guarded side,
# the arrows of its turn on the disc.
def turntable(facing, pose):
    c = Canvas(SIZE, SIZE)
    b = pose.bob
    lx = pose.lean
    push = pose.weapon
    if facing == "Up":
        c.ellipse(17.5, 16 + b, 10, 8, "u")  # the shield behind it
    c.ellipse(17.5, 31, 16, 2.6, "N")  # the turntable
    c.ellipse(17.5, 21 + b, 7, 8, "M")  # round body
    c.ellipse(17.5 + lx, 9 + b, 5, 4.5, "M")  # domed helm
    c.rect(17 + lx, 2 + b, 18 + lx, 5 + b, "M")  # its spike
    if facing == "Side":
        c.ellipse(27 + push, 18 + b, 3, 8, "u")
    elif facing == "Down":
        c.ellipse(17.5, 21 + b - push, 8, 8, "u")
    finish(c, [("M", "L", "N"), ("u", "U", "i")])
    if facing == "Side":
        eye(c, 20 + lx, 9 + b, pose)
        c.set(28 + push, 18 + b, "g")
    elif facing == "Down":
        eye(c, 15 + lx, 9 + b, pose)
        eye(c, 19 + lx, 9 + b, pose)
        c.ellipse(17.5, 21 + b - push, 2, 2, "g")  # the boss
    for x in (4, 30):  # the arrows of its turn on the disc
        c.set(x, 31, "y")
    c.rect(7, 31, 11, 31, "y")
    c.rect(24, 31, 28, 31, "y")
    if pose.cracked:
        crack(c, [(13, 13), (16, 18), (14, 23), (18, 28)])
    return c


# The dual warden: broad, with curled horns, its glaive bladed at both ends.
def horned(facing, pose):
    c = Canvas(SIZE, SIZE)
    b = pose.bob
    lx = pose.lean
    weapon(c, facing, pose, both=True, y=21)
    c.polygon([(5, 13 + b), (30, 13 + b), (26, 30), (9, 30)], "M")  # broad shoulders
    c.ellipse(17.5 + lx, 10 + b, 5, 5, "M")  # head
    plinth(c)
    for sx in (-1, 1):  # horns curling out and down
        hx = 17.5 + lx + sx * 4
        c.line(round(hx), 7 + b, round(hx + sx * 6), 3 + b, "h", 2)
        c.line(round(hx + sx * 6), 3 + b, round(hx + sx * 9), 8 + b, "h", 2)
    finish(c, [("M", "L", "N"), ("h", "w", "G")])
    if facing == "Side":
        eye(c, 20 + lx, 10 + b, pose)
    elif facing == "Down":
        eye(c, 15 + lx, 10 + b, pose)
        eye(c, 19 + lx, 10 + b, pose)
        c.rect(14, 17 + b, 21, 19 + b, "h")  # a horned mask on its chest
        c.rect(15, 18 + b, 15, 18 + b, "d")
        c.rect(20, 18 + b, 20, 18 + b, "d")
        c.set(13, 16 + b, "h")
        c.set(22, 16 + b, "h")
        c.rect(11, 25, 24, 25, "b")  # its belt
    else:
        c.rect(17, 15 + b, 18, 29, "N")  # the spine
        for y in (18, 22, 26):
            c.rect(13, y + b, 22, y + b, "N")
    if pose.cracked:
        crack(c, [(14, 9), (16, 15), (13, 21), (17, 28)])
    return c


def rubble(stones, token):
    c = Canvas(SIZE, SIZE)
    for cx, cy, rx, ry, key in stones:
        c.ellipse(cx, cy, rx, ry, key)
    token(c)
    return c


def walker_rubble():
    def horn(c):
        c.line(22, 28, 27, 24, "a", 2)

    c = rubble([(12, 31, 5, 2.5, "a"), (20, 32, 4, 2, "a"), (27, 31, 3, 2, "a")], horn)
    finish(c, [("a", "A", "z")])
    c.set(13, 30, "e")
    return c


def jumper_rubble():
    def feelers(c):
        c.line(15, 29, 12, 23, "j")
        c.line(20, 29, 24, 24, "j")

    c = rubble([(17, 31, 7, 2.5, "j"), (9, 32, 3, 1.5, "j"), (27, 32, 3, 1.5, "j")], feelers)
    finish(c, [("j", "J", "q")])
    c.set(12, 23, "f")
    c.set(24, 24, "f")
    return c


def cart_rubble():
    def wheel(c):
        c.ellipse(25, 29, 3.5, 3.5, "t")
        c.rect(4, 30, 14, 31, "s")

    c = rubble([(14, 32, 7, 2, "s")], wheel)
    finish(c, [("s", "S", "t")])
    c.set(25, 29, "b")
    return c


def tower_rubble(crown):
    body, light, dark = ("p", "P", "n") if crown == "battlements" else ("c", "C", "v")

    def piece(c):
        if crown == "battlements":
            c.rect(20, 26, 24, 29, body)  # a fallen merlon
        else:
            c.polygon([(19, 29), (27, 29), (23, 23)], body)  # the dome's tip
        c.rect(6, 30, 15, 31, "t")  # the cannon on its side

    c = rubble([(17, 32, 10, 2, body)], piece)
    finish(c, [(body, light, dark), ("t", "S", "t")])
    return c


def warden_rubble(token, shades):
    c = rubble([(12, 31, 5, 2, "M"), (22, 32, 5, 1.5, "M"), (17, 33, 8, 1, "N")], token)
    finish(c, [("M", "L", "N")] + shades)
    return c


def brazier_rubble():
    return warden_rubble(lambda c: c.polygon([(19, 30), (30, 30), (28, 26), (21, 26)], "b"),
                         [("b", "B", "z")])


def pavise_rubble():
    return warden_rubble(lambda c: c.rect(20, 27, 32, 30, "u"), [("u", "U", "i")])


def turntable_rubble():
    return warden_rubble(lambda c: c.ellipse(27, 28, 4, 3, "u"), [("u", "U", "i")])


def horned_rubble():
    def horn(c):
        c.line(20, 30, 25, 26, "h", 2)
        c.line(25, 26, 28, 29, "h", 2)

    return warden_rubble(horn, [("h", "w", "G")])


def kind_sprites(prefix, draw, extra_poses, rubble_picture):
    blocks = []
    for facing in FACINGS:
        for pose in POSES + extra_poses:
            path = f"Sprites/Enemies/{prefix}01{pose.name}_{facing}"
            blocks.append(sprite_block(path, draw(facing, pose)))
    blocks.append(sprite_block(f"Sprites/Enemies/{prefix}01Rubble", rubble_picture))
    return blocks


MOVING_HEADER = """# The moving enemies, written by tools/art/draw_enemies.py (edit that, then run it). Side
# pictures face right (the game flips them for left); Up is seen from behind, Down from the
# front. Walker: a stone hound on four legs. Jumper: a stone toad on folded hind legs with two
# feelers. Moving shooters: a cart on two wheels under a dome, the barrel showing where it shoots
# (across the body for a row, a chimney for up, a bore at the viewer for down).
#
# Poses: Idle; Walk_00 and Walk_01 (strides, for Move); the jumper's Crouch and Leap instead;
# Ready and Strike (Attack, Attack01); Dazed_00 and Dazed_01; Cracked; Rubble.
"""

SHOOTERS_HEADER = """# The static shooters, written by tools/art/draw_enemies.py (edit that, then run it): a square
# tower with battlements (enemyStatic_Proyectile) and a round drum under an onion dome (the
# rotating shooter), each with a cannon toward its facing. Poses as the other static kinds.
"""


WARDENS_HEADER = """# Static wardens, written by tools/art/draw_enemies.py (edit that, then run it), each with an
# outline of its own beside the hooded sentinel of enemies.art: the fire keeper, a brazier on a
# stem with flames for a head and a burning brand; the shield bearer, squat behind a tall tower
# shield with a chevron; the turning defender, round on a wide turntable behind a round shield;
# the dual warden, broad with curled horns and a glaive bladed at both ends. Poses as the
# sentinel's.
"""


def main():
    moving = [MOVING_HEADER, PALETTE]
    moving += kind_sprites("enemyMoving", walker, WALK_POSES, walker_rubble())
    moving += kind_sprites("enemyMovingJumping", jumper, JUMP_POSES, jumper_rubble())
    for aim in ("LR", "Up", "Down"):
        moving += kind_sprites(
            f"enemyMovingProyectile{aim}",
            lambda f, p, a=aim: cart(f, p, a),
            WALK_POSES,
            cart_rubble(),
        )
    shooters = [SHOOTERS_HEADER, PALETTE]
    shooters += kind_sprites("enemyStaticProyectile", tower, [], tower_rubble("battlements"))
    shooters += kind_sprites(
        "enemyStaticRotatesProyectile",
        lambda f, p: tower(f, p, crown="dome"),
        [],
        tower_rubble("dome"),
    )
    wardens = [WARDENS_HEADER, PALETTE]
    wardens += kind_sprites("enemyStaticFirewall", brazier, [], brazier_rubble())
    wardens += kind_sprites("enemyStaticDefense", pavise, [], pavise_rubble())
    wardens += kind_sprites("enemyStaticDefense180", turntable, [], turntable_rubble())
    wardens += kind_sprites("enemyStaticDual", horned, [], horned_rubble())
    for name, blocks in (("enemies_moving.art", moving), ("enemies_shooters.art", shooters),
                         ("enemies_wardens.art", wardens)):
        with open(os.path.join(ROOT, "data", "art", name), "w") as out:
            out.write("\n".join(blocks))


# Clips: every state the game plays, per facing word, on the pictures drawn above. Every state
# ends on the resting picture of the facing it leaves the enemy in, since an enemy holds a
# state's last pose until its next one.
FACING_WORDS = {"Side": "Side", "Top": "Up", "Down": "Down"}
TURNS = {  # ChangeDirection and ChangeDirectionB: through the other facings, ending turned about
    "Side": ("Side", "Down", "Side"),
    "Top": ("Up", "Side", "Down"),
    "Down": ("Down", "Side", "Up"),
}


def clip(name, length, keys, loop=False, fade=None):
    head = f"clip {name} {length:g}" + (" loop" if loop else "")
    lines = [head, "  sprites " + " ".join(f"{t:g}:{p}" for t, p in keys)]
    if fade:
        lines.append("  fade " + " ".join(f"{t:g}:{a:g}" for t, a in fade))
    return "\n".join(lines + ["end"])


def kind_clips(set_name, prefix, pictures, move):
    """`move` lists (time, pose) of the Move state before it comes to rest."""
    out = [f"set {set_name}", ""]
    for word, view in FACING_WORDS.items():
        def pic(pose, facing=view):
            return f"Sprites/Enemies/{pictures}01{pose}_{facing}"

        state = lambda s: f"{prefix}_{s}_{word}"  # noqa: E731
        idle = pic("Idle")
        out.append(clip(state("Idle"), 1.0, [(0, idle)], loop=True))
        out.append(clip(state("Move"), 0.45, [(t, pic(p)) for t, p in move] + [(0.42, idle)]))
        for attack in ("Attack", "Attack01"):
            out.append(clip(state(attack), 0.5, [(0, pic("Ready")), (0.15, pic("Strike")),
                                                  (0.4, idle)]))
        out.append(clip(state("Stunned"), 0.5, [(0, pic("Dazed_01")), (0.1, pic("Dazed_00")),
                                                 (0.3, pic("Dazed_01"))]))
        out.append(clip(state("Stunned01"), 1.0, [(0, pic("Dazed_00")), (0.5, pic("Dazed_01"))],
                        loop=True))
        out.append(clip(state("Stunned02"), 1.0, [(0, pic("Dazed_01")), (0.5, pic("Dazed_00"))],
                        loop=True))
        out.append(clip(state("StunnedExit"), 0.4, [(0, pic("Dazed_00")), (0.15, pic("Dazed_01")),
                                                     (0.3, idle)]))
        out.append(clip(state("Defeated"), 0.8,
                        [(0, pic("Cracked")), (0.3, f"Sprites/Enemies/{pictures}01Rubble")],
                        fade=[(0, 1), (0.45, 1), (0.8, 0)]))
        first, middle, last = (pic("Idle", f) for f in TURNS[word])
        out.append(clip(state("ChangeDirection"), 0.3, [(0, first), (0.1, middle), (0.2, last)]))
        out.append(clip(state("ChangeDirectionB"), 0.3, [(0, first), (0.1, middle), (0.2, last)]))
    return "\n".join(out) + "\n"


WALK = [(0, "Walk_00"), (0.1, "Walk_01"), (0.2, "Walk_00"), (0.3, "Walk_01")]
JUMP = [(0, "Crouch"), (0.2, "Leap"), (0.36, "Crouch")]

ANIM_HEADER = """# The moving enemies and the shooters, written by tools/art/draw_enemies.py with their
# pictures (edit that, then run it). The walkers, the jumpers and the static shooter play the
# sets of their state prefix; each moving shooter and the rotating shooter has a set of its own
# kind's name, whose barrel shows where it shoots ("EnemyMovingProyectile" is the row
# shooter's look). The rotating shooter's states have no prefix, so they begin with "_".
"""


def write_clips():
    sets = [
        ("EnemyMoving", "EnemyMoving", "enemyMoving", WALK),
        ("EnemyMovingJumping", "EnemyMovingJumping", "enemyMovingJumping", JUMP),
        ("EnemyMovingProyectile", "EnemyMovingProyectile", "enemyMovingProyectileLR", WALK),
        ("enemyMovingProyectile_LR", "EnemyMovingProyectile", "enemyMovingProyectileLR", WALK),
        ("enemyMovingProyectile_Up", "EnemyMovingProyectile", "enemyMovingProyectileUp", WALK),
        ("enemyMovingProyectile_Down", "EnemyMovingProyectile", "enemyMovingProyectileDown", WALK),
        ("EnemyStatic_Proyectile", "EnemyStatic_Proyectile", "enemyStaticProyectile",
         [(0, "Idle")]),
        ("enemyStaticRotates_Proyectile", "", "enemyStaticRotatesProyectile", [(0, "Idle")]),
    ]
    text = [ANIM_HEADER]
    for set_name, prefix, pictures, move in sets:
        text.append(kind_clips(set_name, prefix, pictures, move))
    with open(os.path.join(ROOT, "data", "animations", "enemies_moving.anim"), "w") as out:
        out.write("\n".join(text))


if __name__ == "__main__":
    main()
    write_clips()
