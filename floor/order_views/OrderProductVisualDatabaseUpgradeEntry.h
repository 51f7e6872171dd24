#pragma once

#include <string>

#include "foundation/json/JsonRecord.h"

/// The picture of a dish upgrade in the upgrade menu.
struct OrderProductVisualDatabaseUpgradeEntry {
    std::string icon;

    VELMORA_JSON_RECORD(OrderProductVisualDatabaseUpgradeEntry, icon)
};
