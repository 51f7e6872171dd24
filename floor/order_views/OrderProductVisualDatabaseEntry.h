#pragma once

#include <string>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

/// The look of one dish or counter product: its picture on tickets, balloons and menus, and the
/// template of its model on the floor.
struct OrderProductVisualDatabaseEntry {
    OrderProductVisualId id{};
    /// The sprite of the dish's picture.
    std::string icon;
    /// The registered template of the dish's model (an OrderProductView).
    std::string templateName;

    VELMORA_JSON_RECORD_FIELDS(OrderProductVisualDatabaseEntry, VELMORA_JSON_FIELD(id),
                               VELMORA_JSON_FIELD(icon), VELMORA_JSON_FIELD_NAMED(templateName, "template"))
};
