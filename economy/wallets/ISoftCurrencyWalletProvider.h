#pragma once

#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "engine/core/Event.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// The coin wallets, one per map.
class ISoftCurrencyWalletProvider {
public:
    virtual ~ISoftCurrencyWalletProvider() = default;
    /// Raised after the active map changed.
    virtual Engine::Event<>& OnActiveSoftCurrencyWalletChange() = 0;
    /// The coin wallet of the map, made with its first coin on first use.
    virtual ISoftCurrencyWalletModel& GetSoftCurrencyWallet(MapId mapId) = 0;
    /// The coin wallet of the active map.
    virtual ISoftCurrencyWalletModel& GetActiveSoftCurrencyWallet() = 0;
};
