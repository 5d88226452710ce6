#!/usr/bin/env python3
"""Checks that the README's layout table names every source folder.

A row's first cell names its folders; its second cell names folders below
them in backticks (`drawing/`), and a folder named just before an opening
parenthesis holds the folders named inside it (`panel/` (... `menu/` ...)).
Prints each source folder no row names and fails when there is one.
"""
import os
import re
import sys

SOURCE_TREES = ("blockstudio", "rungstudio", "launcher", "common", "platform")
SOURCE_SUFFIXES = (".cpp", ".h")
TOKEN = re.compile(r"`([^`]*)`|\(|\)")


def source_folders(root):
    folders = set()
    for tree in SOURCE_TREES:
        for folder, _, files in os.walk(os.path.join(root, tree)):
            if any(name.endswith(SOURCE_SUFFIXES) for name in files):
                folders.add(os.path.relpath(folder, root))
    return folders


def layout_rows(readme):
    rows, inside = [], False
    for line in readme.splitlines():
        if line.startswith("## "):
            inside = line.strip() == "## Layout"
        elif inside and line.startswith("| `"):
            cells = line.strip().strip("|").split("|", 1)
            if len(cells) == 2:
                rows.append(cells)
    return rows


def resolve(name, bases, root):
    """The folders a name stands for below any of the bases."""
    name = name.strip().rstrip("/")
    found = [os.path.normpath(os.path.join(base, name)) for base in bases]
    return [path for path in found if os.path.isdir(os.path.join(root, path))]


def first_cell_bases(cell, root):
    bases = []
    for name in re.findall(r"`([^`]*)`", cell):
        parents = [os.path.dirname(base) for base in bases]
        bases += resolve(name, [""] + parents, root)[:1]
    return bases


def named_in_row(cell, bases, root):
    named, context, last = set(bases), [bases], None
    for match in TOKEN.finditer(cell):
        if match.group(0) == "(":
            context.append(last or context[-1])
        elif match.group(0) == ")":
            if len(context) > 1:
                context.pop()
        else:
            text = match.group(1)
            last = resolve(text, context[-1], root) if text.endswith("/") else None
            named.update(last or [])
        if match.group(0) in "()":
            last = None
    return named


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    with open(os.path.join(root, "README.md"), encoding="utf-8") as readme:
        rows = layout_rows(readme.read())
    named = set()
    for first, rest in rows:
        bases = first_cell_bases(first, root)
        named |= named_in_row(rest, bases, root)
    missing = sorted(source_folders(root) - named)
    for folder in missing:
        print(f"README.md: the layout table does not name {folder}/")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
