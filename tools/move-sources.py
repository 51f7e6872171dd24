#!/usr/bin/env python3
"""Moves source files and rewrites every reference to them.

Usage: move-sources.py MAP [MAP ...]

Each line of a map names a source and where it goes: `floor/OrderModel floor/orders/`. A source without
an extension moves its .h and .cpp together (whichever exist); a destination ending in "/" keeps the file
names. Blank lines and lines starting with "#" are skipped. A line whose source is gone and whose
destination is there already was done by an earlier run, so a map can be applied again; a line whose source
is gone and whose destination is not there is reported and skipped.

Every `#include "old"` becomes `#include "new"` in the tracked sources, and the old path is replaced in
the other tracked text files (CMake lists, scripts, docs). The files whose includes changed are then
formatted with clang-format, which sorts their includes again."""
import os
import re
import subprocess
import sys

TEXT = (".h", ".cpp", ".txt", ".cmake", ".py", ".sh", ".md", ".json", ".supp")
SOURCE = (".h", ".cpp")


def git(*args, cwd):
    return subprocess.run(["git", *args], cwd=cwd, check=True, capture_output=True, text=True).stdout


def pairs(root, maps):
    out = []
    for path in maps:
        with open(path, encoding="utf-8") as text:
            for number, line in enumerate(text, 1):
                line = line.split("#", 1)[0].strip()
                if not line:
                    continue
                fields = line.split()
                if len(fields) != 2:
                    sys.exit(f"{path}:{number}: expected 'source destination', got {line!r}")
                source, dest = fields
                stems = [source] if os.path.splitext(source)[1] else [source + ext for ext in SOURCE]
                found = False
                for stem in stems:
                    target = dest + os.path.basename(stem) if dest.endswith("/") else dest
                    if not os.path.splitext(source)[1] and not dest.endswith("/"):
                        target = dest + os.path.splitext(stem)[1]
                    if os.path.exists(os.path.join(root, stem)):
                        out.append((stem, target))
                        found = True
                    elif os.path.exists(os.path.join(root, target)):
                        found = True
                if not found:
                    print(f"{path}:{number}: skipped: {source} is neither here nor at {dest}", file=sys.stderr)
    return out


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    root = git("rev-parse", "--show-toplevel", cwd=os.getcwd()).strip()
    moves = pairs(root, sys.argv[1:])
    if not moves:
        return 0
    for source, target in moves:
        os.makedirs(os.path.join(root, os.path.dirname(target)), exist_ok=True)
        git("mv", source, target, cwd=root)
    renamed = dict(moves)
    pattern = re.compile(r"(?<![\w./-])(" + "|".join(re.escape(s) for s in sorted(renamed, key=len, reverse=True))
                         + r")(?![\w.-])")
    changed_sources = []
    for name in git("ls-files", cwd=root).splitlines():
        if not name.endswith(TEXT) and os.path.basename(name) != "CMakeLists.txt":
            continue
        path = os.path.join(root, name)
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8", errors="surrogateescape") as text:
            before = text.read()
        after = pattern.sub(lambda m: renamed[m.group(1)], before)
        if after != before:
            with open(path, "w", encoding="utf-8", errors="surrogateescape") as text:
                text.write(after)
            if name.endswith(SOURCE):
                changed_sources.append(path)
    for start in range(0, len(changed_sources), 200):
        subprocess.run(["clang-format", "-i", *changed_sources[start:start + 200]], check=True)
    print(f"moved {len(moves)} files; rewrote references in {len(changed_sources)} sources")
    return 0


if __name__ == "__main__":
    sys.exit(main())
