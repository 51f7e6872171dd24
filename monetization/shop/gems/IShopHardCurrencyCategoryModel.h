#pragma once

#include "monetization/shop/gems/IShopBaseCurrencyCategoryModel.h"

/// The gem packs of the store.
class IShopHardCurrencyCategoryModel : public IShopBaseCurrencyCategoryModel {};
