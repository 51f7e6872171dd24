#pragma once

#include "monetization/shop/gems/ShopBaseCurrencyCategoryModel.h"

/// The gem packs: every product model of the store that is a gem pack, in the catalogue's order.
class ShopHardCurrencyCategoryModel final : public ShopBaseCurrencyCategoryModel {
public:
    using ShopBaseCurrencyCategoryModel::ShopBaseCurrencyCategoryModel;

protected:
    void UpdateProducts() override;
};
