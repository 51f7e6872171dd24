#pragma once

#include "monetization/shop/IShopBaseCurrencyCategoryModel.h"

/// The gem packs of the store.
class IShopHardCurrencyCategoryModel : public IShopBaseCurrencyCategoryModel {};
