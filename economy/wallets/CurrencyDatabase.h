#pragma once

#include <vector>

#include "economy/wallets/CurrencyUIInfo.h"
#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/Json.h"

/// The currency visual table ("Databases/CurrencyDatabase"): coin looks by map, gem looks by currency.
class CurrencyDatabase : public Quorvane::ResourcesDatabase<CurrencyDatabase> {
public:
    /// The first row of the map; an InvalidOperationException when none matches.
    const CurrencyUIInfo& GetByMap(MapId map) const;
    /// The first row of the currency; an InvalidOperationException when none matches.
    const CurrencyUIInfo& GetByType(CurrencyType currencyType) const;
    /// GetByMap for coins, GetByType for every other currency.
    const CurrencyUIInfo& Get(MapId map, CurrencyType currencyType) const {
        return currencyType == CurrencyType::Soft ? GetByMap(map) : GetByType(currencyType);
    }

    std::vector<CurrencyUIInfo> database;

    VELMORA_JSON_RECORD(CurrencyDatabase, database)
};
