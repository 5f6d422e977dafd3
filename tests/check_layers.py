#!/usr/bin/env python3
"""Checks every quoted include of the program's folders against the README's
layout table: a folder may include its own headers and those of the folders
it uses, directly or through them. Also checks that the table and the tree
list the same folders. Prints each stray include and exits 1 when there is
one.

Usage: check_layers.py SOURCE_ROOT
"""

import pathlib
import re
import sys

FOLDER = re.compile(r"^`([a-z/]+)/`$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCES = (".h", ".cpp")


def layout(readme):
    """The program's folders (those that build a library or the program),
    each with the folders it uses as the table names them; and every folder
    the table lists."""
    uses, listed = {}, set()
    section = readme.split("\n## Layout", 1)[1].split("\n## ", 1)[0]
    for line in section.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")] + ["", "", ""]
        match = FOLDER.match(cells[0])
        if not match:
            continue
        folder, library, used = match.group(1), cells[1], cells[3]
        listed.add(folder.split("/")[0])
        if library.strip():
            uses[folder] = set(re.findall(r"`([a-z]+)`", used))
    return uses, listed


def reachable(uses):
    """Each folder with every folder below it, its own included."""
    closed = {}

    def walk(folder, seen):
        if folder in closed:
            return closed[folder]
        if folder in seen:
            raise SystemExit(f"the layout table uses {folder} in a circle")
        below = {folder}
        for used in uses.get(folder, ()):
            if used not in uses:
                raise SystemExit(f"the layout table uses {used}, which is not a folder of the program")
            below |= walk(used, seen | {folder})
        closed[folder] = below
        return below

    for folder in uses:
        walk(folder, set())
    return closed


def stray_includes(root, allowed):
    for folder, below in sorted(allowed.items()):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in SOURCES:
                continue
            for name in INCLUDE.findall(path.read_text(encoding="utf-8")):
                top = name.split("/")[0]
                beside = "/" not in name and (path.parent / name).is_file()
                if ".." in name.split("/") or not (beside or top in below):
                    yield f"{path.relative_to(root)}: #include \"{name}\" lies outside {', '.join(sorted(below))}"


def main():
    root = pathlib.Path(sys.argv[1])
    uses, listed = layout((root / "README.md").read_text(encoding="utf-8"))
    problems = list(stray_includes(root, reachable(uses)))
    tree = {p.name for p in root.iterdir()
            if p.is_dir() and not p.name.startswith((".", "build"))}
    problems += [f"{name}/ is in the tree but not in the layout table" for name in sorted(tree - listed)]
    problems += [f"{name}/ is in the layout table but not in the tree" for name in sorted(listed - tree)]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
