#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/json/JsonConverter.h"
#include "foundation/json/JsonRecord.h"

/// One item of the item catalog.
struct CatalogItemData {
    std::string Id;
    /// Localization term of the item's name.
    std::string Name;
    /// Free-form values of the item.
    std::map<std::string, Quorvane::Serialization::Json::Value> CustomData;

    VELMORA_JSON_RECORD_FIELDS(CatalogItemData, VELMORA_JSON_FIELD_NAMED(Id, "id"),
                               VELMORA_JSON_FIELD_NAMED(Name, "name"),
                               VELMORA_JSON_FIELD_NAMED(CustomData, "customData"))
    bool operator==(const CatalogItemData&) const = default;
};

/// The item catalog (remote key "catalogSettings").
struct CatalogSettings {
    std::vector<CatalogItemData> Items;

    VELMORA_JSON_RECORD_FIELDS(CatalogSettings, VELMORA_JSON_FIELD_NAMED(Items, "catalog"))
    bool operator==(const CatalogSettings&) const = default;
};

VELMORA_JSON_EXTERN(CatalogSettings);
VELMORA_JSON_EXTERN(std::optional<CatalogSettings>);
