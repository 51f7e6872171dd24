#!/usr/bin/env bash
# The layer check passes on the tree and fails on each kind of include that goes against the layer order,
# each planted in a small copy of the folders it reads.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
check="$root/tools/check-layers.py"
python3 "$check" "$root"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
plant() { # name, file, include: the copy must fail naming the file
    local copy="$work/$1"
    mkdir -p "$copy"
    for folder in engine foundation ui persistence common app floor economy service world settings; do
        mkdir -p "$copy/$folder"
    done
    touch "$copy/engine/Engine.h" "$copy/foundation/Base.h" "$copy/ui/Widget.h" "$copy/persistence/Save.h" \
        "$copy/floor/IFloor.h" "$copy/common/Service.h" "$copy/world/IWorld.h" "$copy/settings/ISettings.h" \
        "$copy/economy/IWallet.h" "$copy/service/IStage.h"
    mkdir -p "$copy/app/session" "$copy/app/map" "$copy/tests/e2e/bot" "$copy/economy/rewards" "$(dirname "$copy/$2")"
    touch "$copy/app/session/Session.h" "$copy/app/map/Map.h" "$copy/tests/e2e/bot/StagePlayer.h" \
        "$copy/economy/rewards/IRewardManagerModel.h"
    printf '#pragma once\n#include "%s"\n' "$3" >"$copy/$2"
    if python3 "$check" "$copy" >"$copy.out"; then
        echo "FAIL: $1 passed the check"
        exit 1
    fi
    grep -q "$2" "$copy.out" || { echo "FAIL: $1 did not name $2"; cat "$copy.out"; exit 1; }
}
plant engine-includes-game engine/Scene.h floor/IFloor.h
plant foundation-includes-ui foundation/Json.h ui/Widget.h
plant ui-includes-persistence ui/Button.h persistence/Save.h
plant persistence-includes-app persistence/Record.h app/map/Map.h
plant map-includes-session app/map/MapModel.h app/session/Session.h
plant floor-includes-economy floor/Table.h economy/IWallet.h
plant monetization-includes-service monetization/AdModel.h service/IStage.h
plant economy-includes-service economy/upgrades/UpgradeMenu.h service/IStage.h
plant game-includes-app world/Saga.h app/session/Session.h
plant lower-game-includes-app floor/Table.h app/map/Map.h
plant common-includes-game common/Audio.h floor/IFloor.h
plant world-includes-settings world/Tutorial.h settings/ISettings.h
plant wallets-include-rewards economy/wallets/WalletsManager.h economy/rewards/IRewardManagerModel.h
grep -q "economy/wallets/ may not include economy/rewards/" "$work/wallets-include-rewards.out" ||
    { echo "FAIL: wallets-include-rewards was refused for another reason"; cat "$work/wallets-include-rewards.out"; exit 1; }
plant game-includes-bot floor/orders/OrderModel.h tests/e2e/bot/StagePlayer.h
grep -q "only tests and benchmarks include tests/" "$work/game-includes-bot.out" ||
    { echo "FAIL: game-includes-bot was refused for another reason"; cat "$work/game-includes-bot.out"; exit 1; }
echo "layer check: all planted includes refused"
