#pragma once

#include "economy/wallets/ISoftCurrencyWalletModel.h"

/// The coin wallet of the active map.
class ISoftCurrencyWalletProvider {
public:
    virtual ~ISoftCurrencyWalletProvider() = default;
    /// The soft-currency wallet of the active map.
    virtual ISoftCurrencyWalletModel& GetActiveSoftCurrencyWallet() = 0;
};
