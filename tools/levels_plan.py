#!/usr/bin/env python3
"""Writes the plan of the fifty levels into docs/levels.md from `skarnwell solve --json`.

    tools/levels_plan.py [--check] [--binary PATH] [--jobs N]

The table goes between the plan's marker comments of docs/levels.md. With --check nothing is
written: the exit code is 1 when the page is not what the levels say now. Timings are left out so
the table only changes when a level does.
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PAGE = ROOT / "docs" / "levels.md"
PANELS = ROOT / "docs" / "panels.md"
BEGIN = "<!-- levels plan: begin (tools/levels_plan.py writes this part) -->"
END = "<!-- levels plan: end -->"
LEVELS = 50
PER_AREA = 10
SKILLS = {5: "stationary", 15: "flash move", 30: "stun spark", 40: "lightning strike"}
IDEA = re.compile(r"#\s*Area\s+\d+,\s*level\s+\d+:\s*(.*?)\.?\s*$")


def level_file(level):
    area, place = (level - 1) // PER_AREA + 1, (level - 1) % PER_AREA + 1
    return ROOT / "data" / "levels" / f"area{area}" / f"level{place:02d}.lvl"


def idea_of(path):
    """The idea in the file's first line, "# Area A, level N: IDEA."."""
    with open(path, encoding="utf-8", errors="replace") as text:
        first = text.readline()
    found = IDEA.match(first.strip())
    return found.group(1) if found else ""


def tutorials():
    """By level, what its tutorial teaches, from the table of docs/panels.md."""
    taught = {}
    row = re.compile(r"^\|\s*(\d+)\s*\|\s*(\d+)\s*\|\s*\d+\s*\|\s*(.*?)\s*\|\s*$")
    for line in PANELS.read_text(encoding="utf-8").splitlines():
        found = row.match(line)
        if found:
            taught[int(found.group(2))] = f"tutorial {found.group(1)}: {found.group(3)}"
    return taught


def solve(binary, files, jobs):
    """The JSON answer of each file solve could read, by file name."""
    if not files:
        return {}
    run = subprocess.run(
        [str(binary), "solve", *map(str, files), "--json", "--jobs", str(jobs)],
        capture_output=True, text=True, check=False)
    if run.returncode not in (0, 1, 2):
        sys.exit(f"levels_plan: {binary} solve failed ({run.returncode}):\n{run.stderr}")
    answers = {}
    for line in run.stdout.splitlines():
        answer = json.loads(line)
        answers[answer["file"]] = answer
    return answers


def cell(text):
    return str(text).replace("|", "\\|")


def turns(value):
    return "–" if value is None else f"{value:g}"


def share(value):
    return "–" if value is None else f"{value * 100:.1f} %"


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def plan(binary, jobs):
    files = {level: level_file(level) for level in range(1, LEVELS + 1)}
    present = {level: path for level, path in files.items() if path.is_file()}
    answers = solve(binary, list(present.values()), jobs)
    taught = tutorials()
    lines = [
        "| area | level | what it introduces | tutorial or skill | fewest | with treasure | limit "
        "| states | lostShare | luckShare |",
        "|---|---|---|---|---|---|---|---|---|---|",
    ]
    by_area = {}
    for level in range(1, LEVELS + 1):
        area = (level - 1) // PER_AREA + 1
        teaches = taught.get(level, "")
        if level in SKILLS:
            teaches = f"teaches {SKILLS[level]}" + (f"; {teaches}" if teaches else "")
        path = present.get(level)
        answer = answers.get(str(path)) if path else None
        if not answer:
            why = "not made yet" if not path else "does not check clean"
            lines.append(f"| {area} | {level} | *{why}* | {cell(teaches)} | | | | | | |")
            continue
        by_area.setdefault(area, []).append(answer)
        lines.append(
            f"| {area} | {level} | {cell(idea_of(path))} | {cell(teaches)} "
            f"| {turns(answer['fewest'])} | {turns(answer['fewestWithTreasure'])} "
            f"| {answer['limit']} | {answer['states']:,} | {share(answer['lostShare'])} "
            f"| {share(answer['luckShare'])} |")
    lines += ["", "Per area, the medians of the levels made so far:", "",
              "| area | levels | fewest turns | lostShare | luckShare |", "|---|---|---|---|---|"]
    for area in range(1, LEVELS // PER_AREA + 1):
        made = by_area.get(area, [])
        fewest = median([a["fewest"] for a in made])
        lines.append(
            f"| {area} | {len(made)} | {turns(fewest)} "
            f"| {share(median([a['lostShare'] for a in made]))} "
            f"| {share(median([a['luckShare'] for a in made]))} |")
    return "\n".join(lines) + "\n"


def with_plan(page, table):
    begin, end = page.find(BEGIN), page.find(END)
    if begin < 0 or end < begin:
        sys.exit(f"levels_plan: {PAGE} lacks the marker comments {BEGIN!r} and {END!r}")
    return page[:begin + len(BEGIN)] + "\n" + table + page[end:]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="fail when docs/levels.md is not what the levels say now")
    parser.add_argument("--binary", default=str(ROOT / "build" / "test" / "skarnwell"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    options = parser.parse_args()
    if not Path(options.binary).is_file():
        sys.exit(f"levels_plan: no {options.binary}: build the game first (or give --binary)")
    page = PAGE.read_text(encoding="utf-8")
    updated = with_plan(page, plan(options.binary, max(1, min(options.jobs, 64))))
    if options.check:
        if updated != page:
            sys.exit("levels_plan: the plan in docs/levels.md is stale: run tools/levels_plan.py")
        return
    if updated != page:
        PAGE.write_text(updated, encoding="utf-8")


if __name__ == "__main__":
    main()
