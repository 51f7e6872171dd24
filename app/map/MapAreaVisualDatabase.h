#pragma once

#include <string>

#include "foundation/json/JsonRecord.h"

/// The art of one restaurant.
class IMapAreaVisualDatabase {
public:
    virtual ~IMapAreaVisualDatabase() = default;
    /// The resource path of the restaurant's art template.
    virtual const std::string& Template() const = 0;
};

class MapAreaVisualDatabase final : public IMapAreaVisualDatabase {
public:
    const std::string& Template() const override { return restaurantTemplate; }

private:
    std::string restaurantTemplate;

public:
    VELMORA_JSON_RECORD_FIELDS(MapAreaVisualDatabase,
                               VELMORA_JSON_FIELD_NAMED(restaurantTemplate, "template"))
};
