#pragma once

#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "economy/wallets/ISoftCurrencyWalletProvider.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// Every wallet of the player.
class IWalletsProvider : public ISoftCurrencyWalletProvider {
public:
    /// The gem wallet.
    virtual IHardCurrencyWalletModel& HardCurrencyWallet() = 0;
    /// Makes `id` the active map of GetActiveSoftCurrencyWallet, then raises
    /// OnActiveSoftCurrencyWalletChange.
    virtual void OnGameContextChange(MapId id) = 0;
};
