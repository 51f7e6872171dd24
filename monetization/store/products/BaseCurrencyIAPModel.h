#pragma once

#include "economy/wallets/AbsoluteCurrency.h"
#include "monetization/store/products/IAPProductModel.h"

/// A currency pack: its reward is the first payout that has currency.
class BaseCurrencyIAPModel : public IAPProductModel {
public:
    BaseCurrencyIAPModel(IWalletsProvider& wallets, std::optional<Platform::Store::Product> product,
                         Quorvane::IAP::IAPSettings<GenericRewardSettings> settings)
        : IAPProductModel(std::move(product), std::move(settings)), wallets(wallets) {}
    /// The first currency payout's value; throws when the entry has none.
    AbsoluteCurrency RewardValue() const;
    /// The reward's amount, thousands separated by spaces ("12 000").
    std::string RewardText() const override { return RewardValue().ToFormattedString(); }

private:
    IWalletsProvider& wallets;
};
