#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "persistence/records/SaveRecordReading.h"
#include "persistence/remote_config/interfaces/store/IDailyDealsEntrySettings.h"

/// One deal on sale today: the stock left and the whole deal as it was when put on sale.
struct DailyDealsItemData {
    int ItemsAvailable = 0;
    /// Written with its "$type", read back as a DailyDealsEntrySettings; null when the save had none.
    std::unique_ptr<IDailyDealsEntrySettings> ActiveProduct;

    VELMORA_JSON_RECORD(DailyDealsItemData, ItemsAvailable, ActiveProduct)
};

/// The saved state of the daily deals.
struct DailyDealsData {
    std::vector<DailyDealsItemData> DealsItems;
    /// The moment of the last refresh; the default value means never refreshed.
    std::chrono::system_clock::time_point LastRefreshTime{};

    bool IsNullLastRefreshTime() const { return LastRefreshTime == std::chrono::system_clock::time_point{}; }

    VELMORA_JSON_RECORD(DailyDealsData, DealsItems, LastRefreshTime)
};

/// Whether a bundle offer is live.
enum class BundleState : std::int32_t { Enabled = 0, WaitTrigger = 1 };

/// The saved state of the bundle offers.
struct LimitedTimeBundleData {
    /// When the live timed offer ends.
    std::chrono::system_clock::time_point FinishTime{};
    /// Every offer that has gone live; never put forward again.
    std::set<int> CompletedBundleIds;
    BundleState State = BundleState::WaitTrigger;
    /// The offer last made current.
    int ActiveBundleUID = 0;

    VELMORA_JSON_RECORD_FIELDS(LimitedTimeBundleData, VELMORA_JSON_FIELD(FinishTime),
                               VELMORA_JSON_FIELD(CompletedBundleIds),
                               VELMORA_JSON_FIELD_DEFAULT(State, BundleState::WaitTrigger),
                               VELMORA_JSON_FIELD(ActiveBundleUID))
};

/// The saved shop state.
struct ShopData {
    std::unique_ptr<DailyDealsData> DailyDeals = std::make_unique<DailyDealsData>();
    std::unique_ptr<LimitedTimeBundleData> BundleData = std::make_unique<LimitedTimeBundleData>();

    /// A save without the deals or the bundle state reads them as new empty records.
    void OnDeserialized() {
        if (!DailyDeals)
            DailyDeals = std::make_unique<DailyDealsData>();
        if (!BundleData)
            BundleData = std::make_unique<LimitedTimeBundleData>();
    }

    VELMORA_JSON_RECORD(ShopData, DailyDeals, BundleData)
};

template <>
struct Quorvane::Serialization::Json::JsonConverter<ShopData>
    : Quorvane::Persistence::SaveRecordReading<ShopData> {};
