#pragma once

#include <memory>

#include "foundation/json/JsonRecord.h"

/// The saved state of the daily deals; the shop feature owns its members.
struct DailyDealsData {
    VELMORA_JSON_RECORD(DailyDealsData)
};

/// The saved state of the limited-time bundle; the shop feature owns its members.
struct LimitedTimeBundleData {
    VELMORA_JSON_RECORD(LimitedTimeBundleData)
};

/// The saved shop state.
struct ShopData {
    std::unique_ptr<::DailyDealsData> DailyDealsData = std::make_unique<::DailyDealsData>();
    std::unique_ptr<::LimitedTimeBundleData> LimitedTimeBundleData =
        std::make_unique<::LimitedTimeBundleData>();

    VELMORA_JSON_RECORD(ShopData, DailyDealsData, LimitedTimeBundleData)
};
