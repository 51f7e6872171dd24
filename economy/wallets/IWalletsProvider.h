#pragma once

#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "economy/wallets/ISoftCurrencyWalletProvider.h"
#include "engine/core/Event.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// Every wallet of the player.
class IWalletsProvider : public ISoftCurrencyWalletProvider {
public:
    /// The coin wallet of the map, made on first use.
    virtual ISoftCurrencyWalletModel& GetSoftCurrencyWallet(MapId key) = 0;
    /// The gem wallet.
    virtual IHardCurrencyWalletModel& HardCurrencyWallet() = 0;
    /// Makes `id` the active map of GetActiveSoftCurrencyWallet.
    virtual void OnGameContextChange(MapId id) = 0;
    /// Raised after the active map changed.
    virtual Engine::Event<>& OnActiveSoftCurrencyWalletChange() = 0;
};
