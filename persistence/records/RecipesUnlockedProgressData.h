#pragma once

#include <map>

#include "foundation/json/JsonRecord.h"

/// How many of one restaurant's dishes and appliances the stages played so far have unlocked, counted in
/// settings order.
struct RecipesUnlockedData {
    int OrdersCount = 0;
    int AppliancesCount = 0;

    RecipesUnlockedData() = default;
    RecipesUnlockedData(int ordersCount, int appliancesCount)
        : OrdersCount(ordersCount), AppliancesCount(appliancesCount) {}
    bool operator==(const RecipesUnlockedData& other) const = default;

    VELMORA_JSON_RECORD(RecipesUnlockedData, OrdersCount, AppliancesCount)
};

/// The saved recipe unlocks: for each restaurant index (the map id's number), its unlock counts.
struct RecipesUnlockedProgressData {
    std::map<int, RecipesUnlockedData> Recipes;

    VELMORA_JSON_RECORD(RecipesUnlockedProgressData, Recipes)
};
