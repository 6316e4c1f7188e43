#!/usr/bin/env python3
"""Fails the build when an include runs against the game's layers.

    core/base  the shared base: includes only itself and the runtime
    player/ world/ hazards/ menus/ missions/ extras/
               the subsystems: core/base, the runtime and one another,
               never core/ above the base
    core/      the top: start-up, run controller, camera, pause, audio
    platform/rt the runtime: itself only, no SDL, no backend
    platform/sdl, platform/headless, platform/cli
               the backends and the command line, the only SDL users

    python3 tools/check_layers.py [SOURCE_ROOT]
"""
import os
import re
import sys

SUBSYSTEMS = ["player", "world", "hazards", "menus", "missions", "extras"]
GAME = ["core/base", "core"] + SUBSYSTEMS

# Folder of the including file -> include prefixes it may use ("rt/" is the
# runtime's public face, found under platform/).
ALLOWED = {
    "core/base": ["core/base/", "rt/"],
    "core": ["core/", "rt/"] + [s + "/" for s in SUBSYSTEMS],
    "platform/rt": ["rt/"],
    "platform/sdl": ["rt/", "sdl/"],
    "platform/headless": ["rt/", "sdl/", "headless/"],
    "platform/cli": ["rt/", "sdl/", "headless/", "cli/"],
}
for s in SUBSYSTEMS:
    ALLOWED[s] = ["core/base/", "rt/"] + [t + "/" for t in SUBSYSTEMS]
# The game's entry point hands the game to the command line.
FILE_EXTRA = {"core/main.cpp": ["cli/"]}

# System headers only the backends may use.
BACKEND_ONLY = re.compile(r"^(SDL2?/|SDL[_.]|SimpleIni)")
SYSTEM_ALLOWED_IN = {"platform/sdl", "platform/headless", "platform/cli"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(rel):
    for layer in sorted(ALLOWED, key=len, reverse=True):
        if rel.startswith(layer + "/"):
            return layer
    return None


def check_file(root, rel, problems):
    layer = layer_of(rel)
    if layer is None:
        return
    allowed = ALLOWED[layer] + FILE_EXTRA.get(rel, [])
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        for n, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, target = m.groups()
            if kind == "<":
                if BACKEND_ONLY.match(target) and layer not in SYSTEM_ALLOWED_IN:
                    if not (layer == "platform/rt" and target.startswith("SimpleIni")):
                        problems.append(f"{rel}:{n}: includes <{target}>: only the backends "
                                        f"(platform/sdl, platform/headless, platform/cli) may")
                continue
            if not any(target.startswith(p) for p in allowed):
                problems.append(f"{rel}:{n}: includes \"{target}\": {layer}/ may include only "
                                + ", ".join(allowed))


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    for top in GAME + ["platform"]:
        base = os.path.join(root, top)
        if not os.path.isdir(base):
            continue
        for dirpath, _, files in os.walk(base):
            for name in sorted(files):
                if name.endswith((".hpp", ".cpp", ".h")):
                    rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                    check_file(root, rel, problems)
    for p in sorted(set(problems)):
        print(p, file=sys.stderr)
    if problems:
        print(f"check_layers: {len(set(problems))} include(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
