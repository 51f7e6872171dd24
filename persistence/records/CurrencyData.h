#pragma once

#include "foundation/json/JsonRecord.h"
#include "foundation/numbers/Number.h"

/// A saved wallet: the balance of one currency (coins of one map, or gems) and everything ever earned
/// into it.
template <class T>
struct CurrencyData {
    /// The sum of every amount earned into the wallet; a spend never lowers it.
    T TotalEarned{};
    /// The balance.
    T Current{};

    VELMORA_JSON_RECORD(CurrencyData, TotalEarned, Current)
};
