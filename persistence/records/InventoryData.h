#pragma once

#include <map>
#include <string>

#include "foundation/json/JsonRecord.h"

/// The saved inventory: how many of each item the player holds, by item id.
struct InventoryData {
    std::map<std::string, int> Items;

    VELMORA_JSON_RECORD(InventoryData, Items)
};
