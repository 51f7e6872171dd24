#pragma once

#include "foundation/json/Json.h"

/// The looks of a map's customers.
class CustomerSpawnerVisualDatabase {
public:
    VELMORA_JSON_RECORD(CustomerSpawnerVisualDatabase)
};
