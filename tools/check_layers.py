#!/usr/bin/env python3
"""Keeps the game's folders in floors: includes run down or sideways, never up, and never round.

Each top folder of game/ stands on a floor (FLOORS, lowest first). A file may include a file of
its own floor or of a lower one. Files of different features (the sub-folders of the feature
folders, such as battle/hero or items/inventory) may include each other only without a circle: a
header and its source count as one unit, and a circle of units that spans two features, or two
top folders, is refused. Inside the lower folders (framework, core, art, kit) and beside a
feature folder's sub-folders (game/ads/ads_state.h) the files are shared parts, not features. Each finding
is printed with the includes that make it.

    check_layers.py GAME_DIR     check the tree
    check_layers.py --self-test
"""

import pathlib
import re
import sys

# Lowest first. The building blocks, what every feature reads, the art pipeline with the sound
# manager (it plays the art library's clips at the settings' volumes), the UI kit, the features
# from the battle up to the screens that show them all, and the composition.
FLOORS = [
    ["framework"],
    ["core"],
    ["art", "sound"],
    ["kit"],
    ["battle"],
    ["ads"],
    ["items"],
    ["ui"],
    ["scenes", "bot"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"game/([^"]+)"', re.MULTILINE)


def floor_of(path):
    top = path.split("/")[0]
    for level, names in enumerate(FLOORS):
        if top in names:
            return level
    return None


FEATURE_FOLDERS = {"battle", "ads", "items", "ui"}


def feature_of(path):
    """The feature a file belongs to, or None for a shared part."""
    parts = path.split("/")
    if parts[0] in FEATURE_FOLDERS and len(parts) > 2:
        return "/".join(parts[:2])
    return None


def unit_of(path):
    return path.rsplit(".", 1)[0]


def read_includes(files):
    """{relative path: [included game paths]} from {relative path: text}."""
    return {path: INCLUDE.findall(text) for path, text in files.items()}


def upward_includes(includes):
    findings = []
    for path, targets in sorted(includes.items()):
        here = floor_of(path)
        for target in targets:
            there = floor_of(target)
            if here is None:
                findings.append(f"game/{path}: its folder has no floor")
                break
            if there is None:
                findings.append(f"game/{path}: includes game/{target}, whose folder has no floor")
            elif there > here:
                findings.append(f"game/{path}: includes game/{target}, a floor above")
    return findings


def circles_across_features(includes):
    """Strongly connected groups of units (Tarjan) that hold more than one feature."""
    graph = {}
    for path, targets in includes.items():
        edges = graph.setdefault(unit_of(path), set())
        for target in targets:
            if unit_of(target) != unit_of(path):
                edges.add(unit_of(target))
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        # Iterative, so a long chain of headers cannot exhaust Python's stack.
        work = [(node, iter(sorted(graph.get(node, ()))))]
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        while work:
            current, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[current])
                if low[current] == index[current]:
                    group = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        group.append(member)
                        if member == current:
                            break
                    groups.append(sorted(group))
                continue
            if child not in index:
                index[child] = low[child] = counter[0]
                counter[0] += 1
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(graph.get(child, ())))))
            elif child in on_stack:
                low[current] = min(low[current], index[child])

    for node in sorted(graph):
        if node not in index:
            visit(node)
    findings = []
    for group in groups:
        features = sorted({feature_of(unit) for unit in group} - {None})
        tops = sorted({unit.split("/")[0] for unit in group})
        if len(features) > 1 or len(tops) > 1:
            features = sorted(set(features) | set(tops)) if len(tops) > 1 else features
            findings.append("an include circle across " + ", ".join(features) + ": " +
                            " ".join(f"game/{unit}" for unit in group))
    return findings


def check(files):
    includes = read_includes(files)
    return upward_includes(includes) + circles_across_features(includes)


def self_test():
    good = {
        "core/a.h": '#include "game/framework/b.h"\n',
        "framework/b.h": "",
        "battle/hero/p.cpp": '#include "game/battle/loop/m.h"\n',
        "battle/loop/m.h": "",
        "battle/loop/m.cpp": '#include "game/battle/loop/m.h"\n#include "game/kit/k.h"\n',
        "kit/k.h": "",
    }
    assert check(good) == [], check(good)
    up = {"core/a.cpp": '#include "game/battle/hero/p.h"\n', "battle/hero/p.h": ""}
    assert len(check(up)) == 1 and "a floor above" in check(up)[0], check(up)
    circle = {
        "battle/hero/p.cpp": '#include "game/battle/loop/m.h"\n',
        "battle/hero/p.h": "",
        "battle/loop/m.cpp": '#include "game/battle/hero/p.h"\n',
        "battle/loop/m.h": "",
    }
    found = check(circle)
    assert len(found) == 1 and "battle/hero, battle/loop" in found[0], found
    shared = {"core/data/a.h": '#include "game/core/save/b.h"\n',
              "core/save/b.h": '#include "game/core/data/a.h"\n',
              "ads/state.h": '#include "game/ads/app_open/block.h"\n',
              "ads/app_open/block.cpp": '#include "game/ads/state.h"\n', "ads/app_open/block.h": ""}
    assert check(shared) == [], check(shared)
    unknown = {"elsewhere/x.h": '#include "game/core/a.h"\n', "core/a.h": ""}
    assert "has no floor" in check(unknown)[0]
    print("check_layers self-test passed")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = pathlib.Path(argv[1])
    files = {str(p.relative_to(root)): p.read_text(encoding="utf-8")
             for p in sorted(root.rglob("*")) if p.suffix in (".h", ".cpp")}
    findings = check(files)
    for finding in findings:
        print(finding)
    if findings:
        print(f"{len(findings)} finding(s); the floors are at the top of {argv[0]}",
              file=sys.stderr)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
