#pragma once

#include "economy/wallets/IWalletsProvider.h"
#include "monetization/store/purchases/IIAPWalletsProvider.h"

/// The gem count of the wallets, as the purchase pipeline reads it.
class IAPWalletsProvider final : public IIAPWalletsProvider {
public:
    explicit IAPWalletsProvider(IWalletsProvider& wallets) : wallets(wallets) {}
    int CurrentHC() const override { return wallets.HardCurrencyWallet().Current(); }

private:
    IWalletsProvider& wallets;
};
