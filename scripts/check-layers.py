#!/usr/bin/env python3
"""Fails when an include breaks the layer rule.

The layers, from the bottom: base/ (no Qt) <- ui/ <- resources/ <- the features
(generators/, tools/, links/) <- app/ (the shell). A file may include its own layer
and those below it; cli/ sits on the toolkit-free code alone. No two units (a header and
its source) may include each other.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FEATURES = {"generators", "tools", "links"}
ALLOWED = {
    "base": {"base"},
    "ui": {"base", "ui"},
    "resources": {"base", "ui", "resources"},
    "generators": {"base", "ui", "resources"} | FEATURES,
    "tools": {"base", "ui", "resources"} | FEATURES,
    "links": {"base", "ui", "resources"} | FEATURES,
    "app": {"base", "ui", "resources", "app"} | FEATURES,
    "cli": {"base", "cli"} | FEATURES,
}
QT_FREE = {"base", "cli"}
OURS = set(ALLOWED) | {"tests", "bench"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def unit(path: str) -> str:
    return path.rsplit(".", 1)[0]


def main() -> int:
    problems = []
    includes = {}
    for path in sorted(ROOT.glob("*/**/*")):
        if path.suffix not in (".h", ".cpp") or "build" in path.relative_to(ROOT).parts[0]:
            continue
        rel = path.relative_to(ROOT).as_posix()
        layer = rel.split("/")[0]
        if layer not in OURS:
            continue
        found = INCLUDE.findall(path.read_text(encoding="utf-8"))
        includes[rel] = {name for _, name in found}
        for bracket, name in found:
            target = name.split("/")[0]
            if layer in QT_FREE and bracket == "<" and re.match(r"Q[A-Za-z]", name):
                problems.append(f"{rel}: {layer}/ is Qt-free but includes <{name}>")
            if bracket != '"' or target not in OURS or layer not in ALLOWED:
                continue
            if target not in ALLOWED[layer]:
                problems.append(f"{rel}: {layer}/ may not include {name}")
    units = {}
    for rel, names in includes.items():
        units.setdefault(unit(rel), set()).update(unit(name) for name in names)
    for name, used in units.items():
        for other in used:
            if name < other and name in units.get(other, set()):
                problems.append(f"{name} and {other} include each other")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
