/*
 * Marks a currency-pack section as the hard-currency one through its Id.
 */
#pragma once

#include "monetization/shop/gems/ShopBaseCurrencyView.h"

/// The gem packs' section.
class ShopHardCurrencyView final : public ShopBaseCurrencyView {
public:
    ShopCategoryId Id() const override { return ShopCategoryId::HardCurrency; }
};
