#pragma once

#include "foundation/json/Json.h"

/// The looks of a map's tables.
class CustomerCentralVisualDatabase {
public:
    VELMORA_JSON_RECORD(CustomerCentralVisualDatabase)
};
