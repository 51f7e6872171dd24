#pragma once

#include "monetization/shop/kit/BaseShopSaleView.h"

/// The live bundle offer's section of the shop; its one entry is a bundle card.
class ShopBundleOfferView final : public BaseShopSaleView {
public:
    ShopCategoryId Id() const override { return ShopCategoryId::LimitedTimeOfferBundle; }
};
