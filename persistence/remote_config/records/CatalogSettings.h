/*
 * Models the item catalog as an ordered list of entries, each with an id, a name term and a map of
 * free-form JSON values. The catalog compares and serializes its list through the entries' own
 * equality and field lists. It has no index by id and does not reject duplicates, so a reader has
 * to search the list.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/json/JsonConverter.h"
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/IRemoteConfigurable.h"

/// One item of the item catalog.
class CatalogItemData {
public:
    CatalogItemData() = default;
    CatalogItemData(std::string id, std::string name,
                    std::map<std::string, Quorvane::Serialization::Json::Value> customData)
        : id(std::move(id)), name(std::move(name)), customData(std::move(customData)) {}

    const std::string& Id() const { return id; }
    /// Localization term of the item's name.
    const std::string& Name() const { return name; }
    /// Free-form values of the item.
    const std::map<std::string, Quorvane::Serialization::Json::Value>& CustomData() const {
        return customData;
    }

    VELMORA_JSON_RECORD_FIELDS(CatalogItemData, VELMORA_JSON_FIELD_NAMED(id, "id"),
                               VELMORA_JSON_FIELD_NAMED(name, "name"),
                               VELMORA_JSON_FIELD_NAMED(customData, "customData"))
    bool operator==(const CatalogItemData& other) const {
        // The map comes last, so its values are compared only when id and name already match.
        return std::tie(id, name, customData) == std::tie(other.id, other.name, other.customData);
    }

private:
    std::string id;
    std::string name;
    // Keys are unique and kept sorted, so the order in which they were inserted does not affect
    // equality.
    std::map<std::string, Quorvane::Serialization::Json::Value> customData;
};

/// The item catalog (remote key "catalogSettings").
class CatalogSettings : public IRemoteConfigurable<CatalogSettings> {
public:
    CatalogSettings() = default;
    explicit CatalogSettings(std::vector<CatalogItemData> items) : items(std::move(items)) {}

    const std::vector<CatalogItemData>& Items() const { return items; }

    // The list is stored under "catalog", although the member and its getter are called items.
    VELMORA_JSON_RECORD_FIELDS(CatalogSettings, VELMORA_JSON_FIELD_NAMED(items, "catalog"))
    bool operator==(const CatalogSettings& other) const { return items == other.items; }

private:
    std::vector<CatalogItemData> items;
};

VELMORA_JSON_EXTERN(CatalogSettings);
VELMORA_JSON_EXTERN(std::optional<CatalogSettings>);
