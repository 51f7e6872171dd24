#pragma once

#include <cstdint>
#include <optional>
#include <vector>
#include "foundation/json/JsonRecord.h"

/// The kind of the saga map's random gift.
enum class RandomRewardType : std::int32_t { None = -1, SoftCurrency = 0, HardCurrency = 1, Energy = 2 };

/// One kind of gift with its relative weight.
struct RandomRewardChance {
    RandomRewardType Type = RandomRewardType::SoftCurrency;
    float Chance = 0;

    VELMORA_JSON_RECORD_FIELDS(RandomRewardChance, VELMORA_JSON_FIELD_NAMED(Type, "rewardType"),
                               VELMORA_JSON_FIELD_NAMED(Chance, "rewardChance"))
    bool operator==(const RandomRewardChance&) const = default;
};

/// A base amount that applies from a number of unlocked restaurants on.
struct RandomCurrencyAmountSettings {
    int Amount = 0;
    int RestaurantsUnlocked = 0;

    VELMORA_JSON_RECORD_FIELDS(RandomCurrencyAmountSettings, VELMORA_JSON_FIELD_NAMED(Amount, "amount"),
                               VELMORA_JSON_FIELD_NAMED(RestaurantsUnlocked, "restaurantsUnlocked"))
    bool operator==(const RandomCurrencyAmountSettings&) const = default;
};

/// The amounts of one kind of gift.
struct RandomCurrencyRewardSettings {
    /// The drawn multiplier lies in [1 - Variance, 1 + Variance].
    float Variance = 0;
    std::vector<RandomCurrencyAmountSettings> Rewards;

    VELMORA_JSON_RECORD_FIELDS(RandomCurrencyRewardSettings,
                               VELMORA_JSON_FIELD_NAMED(Variance, "rewardVariance"),
                               VELMORA_JSON_FIELD_NAMED(Rewards, "rewards"))
    bool operator==(const RandomCurrencyRewardSettings&) const = default;
};

/// When the random gift is offered and which kinds it draws.
struct RandomRewardGeneralSettings {
    bool Enabled = false;
    bool ResetAfterClosingGame = false;
    /// The highest unlocked stage index must be at least this.
    int MinimumStages = 0;
    /// Priority among the saga map popups.
    int Priority = 0;
    /// Finished stages before the gift can come again.
    int Cooldown = 0;
    std::vector<RandomRewardChance> Chances;

    VELMORA_JSON_RECORD_FIELDS(RandomRewardGeneralSettings, VELMORA_JSON_FIELD_NAMED(Enabled, "enable"),
                               VELMORA_JSON_FIELD_NAMED(ResetAfterClosingGame, "resetAfterClosingGame"),
                               VELMORA_JSON_FIELD_NAMED(MinimumStages, "minimumStagesRequirement"),
                               VELMORA_JSON_FIELD_NAMED(Priority, "priority"),
                               VELMORA_JSON_FIELD_NAMED(Cooldown, "cooldown"),
                               VELMORA_JSON_FIELD_NAMED(Chances, "rewardChances"))
    bool operator==(const RandomRewardGeneralSettings&) const = default;
};

/// The saga map's random gift (remote key "randomRewardSettings").
struct RandomRewardSettings {
    RandomRewardGeneralSettings General;
    RandomCurrencyRewardSettings SoftCurrency;
    RandomCurrencyRewardSettings HardCurrency;
    RandomCurrencyRewardSettings Energy;

    VELMORA_JSON_RECORD_FIELDS(RandomRewardSettings, VELMORA_JSON_FIELD_NAMED(General, "generalSettings"),
                               VELMORA_JSON_FIELD_NAMED(SoftCurrency, "scRewardSettings"),
                               VELMORA_JSON_FIELD_NAMED(HardCurrency, "hcRewardSettings"),
                               VELMORA_JSON_FIELD_NAMED(Energy, "energyRewardSettings"))
    bool operator==(const RandomRewardSettings&) const = default;
};

VELMORA_JSON_EXTERN(RandomRewardSettings);
VELMORA_JSON_EXTERN(std::optional<RandomRewardSettings>);
