#!/usr/bin/env python3
"""Fails the build when game code names a timer or a user event by a bare
number: every type names its own (`enum class timer`, `enum class event`).

    python3 tools/check_timers.py [SOURCE_ROOT]
"""
import os
import re
import sys

GAME = ["core", "player", "world", "hazards", "menus", "missions", "extras"]

BY_NUMBER = [
    (re.compile(r"timers\.(set|get|add|running|stop)\(\s*\d"), "a timer by number"),
    (re.compile(r"set_timer_all<[^>]*>\(\s*\d"), "a timer by number"),
    (re.compile(r"user_event<[^>]*>\(\s*\d"), "a user event by number"),
    (re.compile(r"on_user_event\(\s*\d"), "a user event by number"),
]
# Inside a timer or user-event handler, the event's number is compared by name.
HANDLER = re.compile(r"\bon_(timer|user_event)\(int (\w+)\)[^;{]*\{")
CASE = re.compile(r"\bcase\s+\d+\s*:")


def handler_bodies(text):
    """(start offset, body, parameter) of every on_timer / on_user_event body."""
    for m in HANDLER.finditer(text):
        depth, i = 1, m.end()
        while i < len(text) and depth:
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            i += 1
        yield m.end(), text[m.end():i], m.group(2)


def check(root, rel, problems):
    text = open(os.path.join(root, rel), encoding="utf-8", errors="replace").read()
    for n, line in enumerate(text.splitlines(), 1):
        for rx, what in BY_NUMBER:
            if rx.search(line):
                problems.append(f"{rel}:{n}: {what}: name it with the type's enum")
    for start, body, param in handler_bodies(text):
        compare = re.compile(r"\b" + re.escape(param) + r"\s*(==|!=)\s*\d")
        for rx in (CASE, compare):
            for m in rx.finditer(body):
                n = text.count("\n", 0, start + m.start()) + 1
                problems.append(f"{rel}:{n}: a handler compares its number bare: use the type's enum")


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    for top in GAME:
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith((".hpp", ".cpp")):
                    check(root, os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/"), problems)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"check_timers: {len(problems)} bare timer or event number(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
