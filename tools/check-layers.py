#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own (see docs/ARCHITECTURE.md, "Layers").

Usage: check-layers.py [ROOT]. Prints every offending include and exits 1 when there is one."""
import os
import re
import sys

# Each top-level folder and the folders it may include besides itself.
BASE = {
    "engine": set(),
    "platform": {"engine"},
    "foundation": {"engine", "platform"},
    "ui": {"foundation", "engine", "platform"},
    "persistence": {"foundation", "engine", "platform"},
}
LOWER = set(BASE)
# The game's folders, lowest first: each may include the lower layers, common/ and the game folders before it.
# common/ holds the services every game folder uses; app/ is the composition root above the whole game.
GAME_ORDER = ["floor", "economy", "monetization", "service", "online", "world", "settings"]
GAME = set(GAME_ORDER)
ALLOWED = dict(BASE)
ALLOWED["common"] = set(LOWER)
for index, folder in enumerate(GAME_ORDER):
    ALLOWED[folder] = LOWER | {"common"} | set(GAME_ORDER[:index])
ALLOWED["app"] = LOWER | {"common"} | GAME
ALLOWED["tests"] = LOWER | {"common"} | GAME | {"app"}
# The benchmarks drive the game with the test bot, which lives beside the scenario tests.
ALLOWED["bench"] = LOWER | {"common"} | GAME | {"app", "tests"}

# Inside each of these folders, a sub-folder may include itself and the sub-folders before it. "." stands
# for the files directly in the folder, which come after every sub-folder when it is not named. A folder
# inside another may have an order of its own.
ORDERS = {
    "common": ["constants", "journal", "time", "connection", "version", "analytics", "stage", "context", "options",
               "audio", "camera", "shell", "ads"],
    "app": ["shell", "map", "context", "session", "startup", "main"],
    "floor": [".", "navigation", "orders", "order_views", "customers", "groups", "tables", "ticket_queue", "central",
              "spawning", "waiting_line"],
    # The map's model names every part of the stage the stage manager drives; its screens' view is in screens/.
    "service": ["trackers", "combo", "counter", "kitchen", "waiter", "helpers", "goals", "map", "stage", "hud",
                "screens"],
    # The shop interface the ad placements listen to sits directly in monetization/, below every sub-folder.
    "monetization": [".", "consent", "ads", "store", "shop"],
    # The placements' factory and the rewarded-ad manager sit directly in ads/, above both.
    "monetization/ads": ["network", "placements", "."],
    "monetization/store": ["products", "purchases"],
    "monetization/shop": ["kit", "gems", "deals", "bundles", "screen"],
    "online": [".", "attribution", "auth", "notifications", "firebase", "analytics", "cloud"],
    # A currency's wallet and looks come first; energy is bought with gems; rewards hand out currencies and
    # energy; upgrades and quests spend and pay them.
    "economy": ["wallets", "energy", "rewards", "achievements", "upgrades", "quests"],
    "economy/quests": ["trackers", "model", "top_bar", "screen"],
    # The tutorial model's interface, which gates the restaurants and the saga map, sits directly in world/,
    # below every sub-folder; the tutorials drive the map, its restaurants and the companion.
    "world": [".", "companion", "restaurants", "saga_map", "tutorials"],
    # The options model sends the feedback mail in the player's language; the screen opens everything else.
    # The test providers come last: nothing in the game includes them.
    "settings": ["kit", "feedback", "language", "options", "privacy", "rate_us", "debug", "screen", "testing"],
    "ui": ["kit", "controls", "shell", "bottom_bar"],
    "ui/kit": ["sorting_order", "input", "session", "localization", "layout", "particles", "effects", "fill_bars", "."],
    "persistence/remote_config/interfaces": [".", "restaurant", "stages", "progress", "ads", "store"],
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def top(path):
    return path.split("/", 1)[0]


def is_test(path):
    """A source of the tests: under tests/, bench/ or a folder's own tests/."""
    folders = path.split("/")[:-1]
    return "tests" in folders or (bool(folders) and folders[0] == "bench")


def problem(source, target):
    src_top, dst_top = top(source), top(target)
    if src_top not in ALLOWED:
        return None
    # The test players and doubles under tests/ are linked into tests and benchmarks only.
    if dst_top == "tests":
        return None if is_test(source) else "only tests and benchmarks include tests/"
    if dst_top != src_top:
        # A game folder's tests compose the folder with doubles and pieces from anywhere in the game.
        if src_top in GAME and is_test(source):
            return None
        return None if dst_top in ALLOWED[src_top] else f"{src_top}/ may not include {dst_top}/"
    return order_problem(source, target)


def order_problem(source, target):
    """The first folder, from the top down, whose order the include goes against."""
    src, dst = source.split("/")[:-1], target.split("/")[:-1]
    depth = 0
    while depth < len(src) and depth < len(dst) and src[depth] == dst[depth]:
        folder = "/".join(src[:depth + 1])
        order = ORDERS.get(folder)
        below_src = src[depth + 1] if depth + 1 < len(src) else None
        below_dst = dst[depth + 1] if depth + 1 < len(dst) else None
        if below_src == "tests":
            return None
        if order is not None and below_src != below_dst:
            # "." in an order places the files directly in the folder; they come last otherwise.
            order = order if "." in order else order + ["."]
            names = [below_src or ".", below_dst or "."]
            for name in names:
                if name not in order:
                    return f"{folder}/{name}/ has no place in the order of {folder}/"
            if order.index(names[1]) > order.index(names[0]):
                what = lambda name: f"{folder}/{name}/" if name != "." else f"the files directly in {folder}/"
                return f"{what(names[0])} may not include {what(names[1])} (it comes later)"
            return None
        depth += 1
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    failures = []
    for folder in sorted(ALLOWED):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames[:] = [d for d in dirnames if d != "build"]
            for name in sorted(filenames):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                source = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if match and os.path.exists(os.path.join(root, match.group(1))):
                            why = problem(source, match.group(1))
                            if why:
                                failures.append(f"{source}:{number}: includes {match.group(1)}: {why}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
