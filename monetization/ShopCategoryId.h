#pragma once

#include <cstdint>

/// The shop's sections: the argument of IShopModel::Open and the id of each section view.
enum class ShopCategoryId : std::int32_t { HardCurrency = 0, DailyDeals = 1, LimitedTimeOfferBundle = 2 };
