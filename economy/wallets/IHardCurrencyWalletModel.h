#pragma once

#include "economy/wallets/ICurrencyWallet.h"
#include "economy/wallets/ICurrencyWalletEvents.h"

/// The gem wallet, in whole gems.
class IHardCurrencyWalletModel : public virtual ICurrencyWallet<int>,
                                 public virtual ICurrencyWalletEvents<int> {
public:
    /// A spend the balance did not cover: the amount that was missing.
    virtual Engine::Event<int>& OnSpendFail() = 0;
};
