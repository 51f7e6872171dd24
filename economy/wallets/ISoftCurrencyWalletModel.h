#pragma once

#include "persistence/remote_config/records/SettingsEnums.h"

/// One map's coin wallet.
class ISoftCurrencyWalletModel {
public:
    virtual ~ISoftCurrencyWalletModel() = default;
    /// The map whose coins these are.
    virtual MapId Id() const = 0;
};
