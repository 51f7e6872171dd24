/*
 * Finds rows of the currency visual table by walking it from the front.
 */
#include "economy/wallets/CurrencyDatabase.h"

#include <string>

#include "foundation/core/Exceptions.h"

// Compares the map alone, whatever the row's currency, so a map's coin row must stand before any
// other row with that map.
const CurrencyUIInfo& CurrencyDatabase::GetByMap(MapId map) const {
    for (const CurrencyUIInfo& row : database) {
        if (row.mapId == map)
            return row;
    }
    throw Quorvane::InvalidOperationException("The currency visual table has no row for the map " +
                                              std::to_string(static_cast<int>(map)));
}

// The reference points into the vector, so it must not be kept across a change to the rows.
const CurrencyUIInfo& CurrencyDatabase::GetByType(CurrencyType currencyType) const {
    for (const CurrencyUIInfo& row : database) {
        if (row.currencyType == currencyType)
            return row;
    }
    throw Quorvane::InvalidOperationException("The currency visual table has no row for the currency " +
                                              std::to_string(static_cast<int>(currencyType)));
}
