#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/records/GenericRewardSettings.h"

/// How a daily deal is paid.
enum class DealType : std::int32_t { SoftCurrency = 0, HardCurrency = 1, RewardedAd = 2, Free = 3 };

/// One daily deal.
struct DailyDealsEntrySettings {
    /// Its decimal text is the deal's item id.
    int Id = 0;
    DealType CostType = DealType::SoftCurrency;
    /// Price in coins or gems; not read for ad and free deals.
    int CostAmount = 0;
    GenericRewardSettings Reward;

    VELMORA_JSON_RECORD_FIELDS(DailyDealsEntrySettings, VELMORA_JSON_FIELD_NAMED(Id, "id"),
                               VELMORA_JSON_FIELD_NAMED(CostType, "costType"),
                               VELMORA_JSON_FIELD_NAMED(CostAmount, "costAmount"),
                               VELMORA_JSON_FIELD_NAMED(Reward, "reward"))
    bool operator==(const DailyDealsEntrySettings&) const = default;
};

/// The deals put on sale every day, in display order (remote key "dailyDealsSettings").
struct DailyDealsSettings {
    std::vector<DailyDealsEntrySettings> Deals;

    VELMORA_JSON_RECORD_FIELDS(DailyDealsSettings, VELMORA_JSON_FIELD_NAMED(Deals, "values"))
    bool operator==(const DailyDealsSettings&) const = default;
};

VELMORA_JSON_EXTERN(DailyDealsSettings);
VELMORA_JSON_EXTERN(std::optional<DailyDealsSettings>);
