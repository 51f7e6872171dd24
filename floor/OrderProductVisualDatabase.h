#pragma once

#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/Json.h"

/// The looks of every dish and counter product, shared by all maps.
class OrderProductVisualDatabase : public Quorvane::ResourcesDatabase<OrderProductVisualDatabase> {
public:
    VELMORA_JSON_RECORD(OrderProductVisualDatabase)
};
