#!/usr/bin/env python3
"""Fails when the classes of the given folders include each other in a circle.

A class is its header and its source (Foo.hpp and Foo.cpp in one folder): it depends on every class
whose header either of them includes with #include "...". The classes of the folders named on the
command line, and the dependencies among them, must form no circle, so each folder reads from the
bottom up. A pair kept on purpose goes in ALLOWED with its reason.

    tools/check_include_cycles.py games shell
    tools/check_include_cycles.py --root DIR folder...   (folders and includes read from DIR)

Prints one circle of each knot found as "a -> b -> a" (naming the knot's other classes) and exits 1; prints nothing and exits 0 when there is none.
"""

import os
import re
import sys

# (class, class it may include although that one includes it back): why. An entry that no longer
# closes a circle is reported, so the list only shrinks.
_LINKED = "the scene links the controller and this part both ways, and each calls the other"
ALLOWED = {
    ("games/game02/Game2ButtonCtrl", "games/game02/GameCtrl_02"): _LINKED,
    ("games/game02/LevelCtrl", "games/game02/GameCtrl_02"): _LINKED,
    ("games/game02/LimitCheck", "games/game02/GameCtrl_02"): _LINKED,
    ("games/game02/MonsterActionCtrl", "games/game02/GameCtrl_02"): _LINKED,
    ("games/game03/BubbleMoving", "games/game03/Game03_MainCtrl"): _LINKED,
    ("games/game03/Game03_QuestionCtrl", "games/game03/Game03_MainCtrl"): _LINKED,
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SUFFIXES = (".hpp", ".h", ".cpp", ".cc")


def unit_of(path):
    return os.path.splitext(path)[0]


def read_units(root, folders):
    """Each class below the folders (as its path without suffix, from root) and the classes it includes."""
    units = {}
    for folder in folders:
        for here, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SUFFIXES):
                    continue
                path = os.path.join(here, name)
                unit = unit_of(os.path.relpath(path, root))
                includes = units.setdefault(unit, set())
                with open(path, encoding="utf-8", errors="replace") as f:
                    for line in f:
                        m = INCLUDE.match(line)
                        if m:
                            includes.add(unit_of(os.path.normpath(m.group(1))))
    # Only the classes of the folders count; the engine and the standard library sit below them.
    for unit, includes in units.items():
        includes.intersection_update(units)
        includes.discard(unit)
    return units


def drop_allowed(units):
    """Takes the allowed pairs out; returns those that no longer close a circle."""
    stale = []
    for (unit, other) in sorted(ALLOWED):
        if unit not in units or other not in units:
            continue  # another folder's pair
        if other not in units[unit] or not reaches(units, other, unit):
            stale.append((unit, other))
        units[unit].discard(other)
    return stale


def reaches(units, start, goal):
    seen, todo = {start}, [start]
    while todo:
        for nxt in units[todo.pop()]:
            if nxt == goal:
                return True
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return False


def circles(units):
    """Every strongly connected group of more than one class, each written as one circle through it."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(start):
        # Tarjan's algorithm without recursion, so a deep folder cannot overflow the stack.
        work = [(start, iter(sorted(units[start])))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            unit, edges = work[-1]
            nxt = next(edges, None)
            if nxt is not None:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter[0]
                    counter[0] += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(units[nxt]))))
                elif nxt in on_stack:
                    low[unit] = min(low[unit], index[nxt])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[unit])
            if low[unit] == index[unit]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == unit:
                        break
                if len(group) > 1:
                    found.append(sorted(group))

    for unit in sorted(units):
        if unit not in index:
            visit(unit)
    return [(one_circle(units, group), group) for group in sorted(found)]


def one_circle(units, group):
    """The shortest way from the group's first class back to itself, inside the group."""
    members = set(group)
    start = group[0]
    came_from = {start: None}
    queue = [start]
    while queue:
        unit = queue.pop(0)
        for nxt in sorted(units[unit] & members):
            if nxt == start:
                path = [unit]
                while came_from[path[-1]] is not None:
                    path.append(came_from[path[-1]])
                return list(reversed(path)) + [start]
            if nxt not in came_from:
                came_from[nxt] = unit
                queue.append(nxt)
    return group


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if len(argv) > 2 and argv[1] == "--root":
        root = os.path.abspath(argv[2])
        argv = argv[:1] + argv[3:]
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    missing = [f for f in argv[1:] if not os.path.isdir(os.path.join(root, f))]
    if missing:
        print("no such folder: " + ", ".join(missing), file=sys.stderr)
        return 2
    units = read_units(root, argv[1:])
    stale = drop_allowed(units)
    for unit, other in stale:
        print("allowed but no longer in a circle, take it off the list: %s -> %s" % (unit, other))
    found = circles(units)
    for circle, group in found:
        others = sorted(set(group) - set(circle))
        print(" -> ".join(circle) + ("  (the circle also takes in " + ", ".join(others) + ")" if others else ""))
    return 1 if found or stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
