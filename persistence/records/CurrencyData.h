#pragma once

#include "foundation/json/JsonRecord.h"
#include "foundation/numbers/Number.h"

/// A saved wallet: the amount of one currency the player holds (coins of one map, or gems).
template <class T>
struct CurrencyData {
    T Amount{};

    VELMORA_JSON_RECORD(CurrencyData, Amount)
};
