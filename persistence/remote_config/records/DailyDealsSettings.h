/*
 * Holds the daily deals as plain value records, filled through a constructor or from JSON and read
 * through const getters. The outer record owns the list, each entry owns its reward, and equality
 * runs down the same nesting, so two configurations match only when all their deals do.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/store/IDailyDealsEntrySettings.h"
#include "persistence/remote_config/records/GenericRewardSettings.h"

/// How a daily deal is paid.
enum class DealType : std::int32_t { SoftCurrency = 0, HardCurrency = 1, RewardedAd = 2, Free = 3 };

/// One daily deal.
class DailyDealsEntrySettings : public IDailyDealsEntrySettings {
public:
    DailyDealsEntrySettings() = default;
    DailyDealsEntrySettings(int id, DealType costType, int costAmount, GenericRewardSettings reward)
        : id(id), costType(costType), costAmount(costAmount), reward(std::move(reward)) {}

    /// Its decimal text is the deal's item id.
    int Id() const override { return id; }
    DealType CostType() const override { return costType; }
    /// Price in coins or gems; not read for ad and free deals.
    int CostAmount() const override { return costAmount; }
    const GenericRewardSettings& Reward() const override { return reward; }

    VELMORA_JSON_RECORD_FIELDS(DailyDealsEntrySettings, VELMORA_JSON_FIELD_NAMED(id, "id"),
                               VELMORA_JSON_FIELD_NAMED(costType, "costType"),
                               VELMORA_JSON_FIELD_NAMED(costAmount, "costAmount"),
                               VELMORA_JSON_FIELD_NAMED(reward, "reward"))
    bool operator==(const DailyDealsEntrySettings& other) const {
        // The amount is compared even where the price is not read: two free deals that differ only
        // in amounts 0 and 5 are unequal.
        return std::tie(id, costType, costAmount, reward) ==
               std::tie(other.id, other.costType, other.costAmount, other.reward);
    }

private:
    int id = 0;
    // Together with the amount's default, an entry built without values is a soft-currency deal
    // priced 0, which is distinct from `Free`.
    DealType costType = DealType::SoftCurrency;
    int costAmount = 0;
    GenericRewardSettings reward;
};

/// The deals put on sale every day, in display order (remote key "dailyDealsSettings").
class DailyDealsSettings {
public:
    DailyDealsSettings() = default;
    explicit DailyDealsSettings(std::vector<DailyDealsEntrySettings> deals) : deals(std::move(deals)) {}

    const std::vector<DailyDealsEntrySettings>& Deals() const { return deals; }

    // The JSON key is "values", not the member's name, so the member can be renamed without
    // touching the config text as long as this string stays.
    VELMORA_JSON_RECORD_FIELDS(DailyDealsSettings, VELMORA_JSON_FIELD_NAMED(deals, "values"))
    bool operator==(const DailyDealsSettings& other) const { return deals == other.deals; }

private:
    std::vector<DailyDealsEntrySettings> deals;
};

VELMORA_JSON_EXTERN(DailyDealsSettings);
VELMORA_JSON_EXTERN(std::optional<DailyDealsSettings>);
