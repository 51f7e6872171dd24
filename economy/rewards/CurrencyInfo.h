#pragma once

#include "persistence/remote_config/records/SettingsEnums.h"

/// An amount of one currency and the wallet it came from.
struct CurrencyInfo {
    int Value = 0;
    CurrencyType Type = CurrencyType::Soft;
    MapId SourceWalletId = MapId::Restaurant1;
    bool operator==(const CurrencyInfo&) const = default;
};
