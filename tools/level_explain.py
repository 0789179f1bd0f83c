#!/usr/bin/env python3
"""Shows a level as the solver sees it: its turns and shares, and a solution turn by turn.

    tools/level_explain.py LEVEL_FILE [--treasure] [--binary PATH]

Prints what `skarnwell solve --json` says of the level, then plays the fewest-turn win (or with
--treasure the fewest win that collects the treasure) through `skarnwell sim` and draws the board
after each command: H the hero, ^ v < > an enemy by the way it faces (z while stunned), G the
open goal (g while shut), T the treasure until collected, + an energy source until collected.
"""

import argparse
import json
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TEACHING_LEVELS = (5, 15, 30, 40)
ROWS = "ABCDE"
FACING = {"facingUp": "^", "facingDown": "v", "facingLeft": "<", "facingRight": ">"}


def run(binary, args, stdin=""):
    done = subprocess.run([str(binary), *args], input=stdin, capture_output=True, text=True,
                          check=False)
    return done.returncode, done.stdout, done.stderr


def skills_for(level):
    """The progress keys that teach the skills a player has on reaching the level."""
    args = []
    for teaching in TEACHING_LEVELS:
        if teaching < level:
            args += ["--set", f"LevelFinishedData_{teaching}=1"]
    return args


def opening_pages(binary, level_file, extra):
    """The commands that take the level past its story and tutorial pages."""
    commands = []
    for _ in range(10):
        code, out, _ = run(binary, ["sim", level_file, *extra], "".join(c + "\n" for c in commands))
        lines = out.splitlines()
        if code != 0 or not lines or json.loads(lines[-1])["state"] == "OnHoldState":
            break
        commands.append("wait 3" if not commands else "key confirm")
    return commands


def level_pieces(level_file):
    """The board drawing and the cells of the goal, treasure and sources, from the file."""
    lines = Path(level_file).read_text(encoding="utf-8", errors="replace").splitlines()
    start = lines.index("board") + 1
    board = [line.rstrip().ljust(28) for line in lines[start:start + 9]]
    cells = {"goal": None, "treasure": None, "sources": []}
    for line in lines:
        words = line.split()
        if len(words) >= 2 and words[0] in ("goal", "treasure"):
            cells[words[0]] = words[1]
        elif len(words) >= 2 and words[0] == "source":
            cells["sources"].append(words[1])
    return board, cells


def put(board, cell, mark):
    if not cell or not re.fullmatch(r"[A-E]0[0-8]", cell):
        return
    row = ROWS.index(cell[0]) * 2
    column = 3 + 3 * int(cell[1:])
    board[row] = board[row][:column] + mark + board[row][column + 1:]


def picture(drawing, cells, line):
    board = list(drawing)
    for cell, taken in zip(cells["sources"], line.get("sources") or []):
        if not taken:
            put(board, cell, "+")
    if not line.get("chest"):
        put(board, cells["treasure"], "T")
    put(board, cells["goal"], "G" if line.get("goalOpen") else "g")
    for enemy in line.get("enemies") or []:
        if enemy["alive"]:
            put(board, enemy["cell"], "z" if enemy["stun"] else FACING.get(enemy["facing"], "E"))
    hero = line.get("hero") or {}
    put(board, hero.get("cell"), "H" if hero.get("alive", True) else "x")
    return "\n".join("    " + row.rstrip() for row in board)


def share(value):
    return "unknown" if value is None else f"{value * 100:.1f} %"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("level_file")
    parser.add_argument("--treasure", action="store_true",
                        help="the fewest win that collects the treasure")
    parser.add_argument("--binary", default=str(ROOT / "build" / "test" / "skarnwell"))
    options = parser.parse_args()
    code, out, err = run(options.binary, ["solve", options.level_file, "--json"])
    if code == 2 or not out:
        sys.exit(err.strip() or f"level_explain: solve failed ({code})")
    answer = json.loads(out.splitlines()[0])
    print(f"{options.level_file}: level {answer['level']}, challenge limit {answer['limit']}")
    print(f"  fewest {answer['fewest']}, with the treasure {answer['fewestWithTreasure']}, "
          f"{answer['states']:,} states, lostShare {share(answer['lostShare'])}, "
          f"luckShare {share(answer['luckShare'])}")
    solution = answer["treasureSolution" if options.treasure else "solution"]
    if not solution:
        print("  no such win")
        return 1
    extra = skills_for(answer["level"])
    pages = opening_pages(options.binary, options.level_file, extra)
    code, out, err = run(options.binary, ["sim", options.level_file, *extra],
                         "".join(c + "\n" for c in pages + solution))
    if code != 0:
        sys.exit(err.strip() or f"level_explain: sim failed ({code})")
    drawing, cells = level_pieces(options.level_file)
    lines = [json.loads(line) for line in out.splitlines()]
    shown = [lines[len(pages)]] + lines[len(pages) + 1:]
    for index, line in enumerate(shown):
        hero = line["hero"]
        what = line["cmd"] if index > 0 else "the start"
        print(f"\nturn {line['turn']} after {what}: energy {hero['energy']}, "
              f"defeated {line['defeated']} of {line['goal']}, {line['state']}")
        print(picture(drawing, cells, line))
    return 0


if __name__ == "__main__":
    sys.exit(main())
