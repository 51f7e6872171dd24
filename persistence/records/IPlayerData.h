#pragma once

#include <map>

#include "persistence/records/CurrencyData.h"
#include "persistence/records/InventoryData.h"
#include "persistence/records/UserIAPData.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// The player's possessions as the wallets, the store and the options read and change them.
class IPlayerData {
public:
    virtual ~IPlayerData() = default;
    /// The purchase state.
    virtual UserIAPData* IAPData() const = 0;
    /// The items held.
    virtual InventoryData* Inventory() const = 0;
    /// The gem wallet.
    virtual CurrencyData<int>* HardCurrency() const = 0;
    /// The coin wallet of each map that has one.
    virtual std::map<MapId, CurrencyData<int>>& SoftCurrencyWallets() = 0;
    /// The saved karma counter.
    virtual int Karma() const = 0;
    virtual void SetKarma(int value) = 0;
    /// Whether the player has already sent feedback.
    virtual bool HasGivenFeedback() const = 0;
    virtual void SetHasGivenFeedback(bool value) = 0;
};
