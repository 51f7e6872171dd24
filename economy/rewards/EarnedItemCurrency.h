#pragma once

#include "economy/rewards/IEarnableItem.h"
#include "economy/wallets/CurrencyInfo.h"
#include "foundation/data/LocalizedText.h"

/// Coins or gems earned: "Congratulations", the amount, and the currency's large icon.
class EarnedItemCurrency final : public IEarnableItem {
public:
    explicit EarnedItemCurrency(const CurrencyInfo& currency);
    EarnableItemType Type() const override { return EarnableItemType::Currency; }
    std::string Title() const override { return title.Value(); }
    /// Throws NotSupportedException for a currency other than coins or gems.
    std::string Description() const override;
    std::string Sprite() const override { return currency.HighQualityIcon(); }

private:
    CurrencyInfo currency;
    Quorvane::LocalizedText title{"Generic/generic_congratulations"};
    Quorvane::LocalizedText hardCurrency{"Main/item_earned_hard_currency"};
    Quorvane::LocalizedText softCurrency{"Main/item_earned_soft_currency"};
};
