#pragma once

#include <map>
#include <vector>

#include "foundation/json/JsonRecord.h"

/// The saved recipe unlocks: for each restaurant index, the ids of the recipes unlocked there.
struct RecipesUnlockedProgressData {
    std::map<int, std::vector<int>> UnlockedRecipes;

    VELMORA_JSON_RECORD(RecipesUnlockedProgressData, UnlockedRecipes)
};
