#pragma once

#include "monetization/shop/kit/BaseShopSaleView.h"

/// A section of currency packs; its entries are ShopItemViews.
class ShopBaseCurrencyView : public BaseShopSaleView {};
