#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/ads/IRandomCurrencyRewardSettings.h"
#include "persistence/remote_config/interfaces/ads/IRandomRewardGeneralSettings.h"

/// The kind of the saga map's random gift.
enum class RandomRewardType : std::int32_t { None = -1, SoftCurrency = 0, HardCurrency = 1, Energy = 2 };

/// One kind of gift with its relative weight.
class RandomRewardChance {
public:
    RandomRewardChance() = default;
    RandomRewardChance(RandomRewardType type, float chance) : type(type), chance(chance) {}

    RandomRewardType Type() const { return type; }
    float Chance() const { return chance; }

    VELMORA_JSON_RECORD_FIELDS(RandomRewardChance, VELMORA_JSON_FIELD_NAMED(type, "rewardType"),
                               VELMORA_JSON_FIELD_NAMED(chance, "rewardChance"))
    bool operator==(const RandomRewardChance& other) const {
        return std::tie(type, chance) == std::tie(other.type, other.chance);
    }

private:
    RandomRewardType type = RandomRewardType::SoftCurrency;
    float chance = 0;
};

/// A base amount that applies from a number of unlocked restaurants on.
class RandomCurrencyAmountSettings {
public:
    RandomCurrencyAmountSettings() = default;
    RandomCurrencyAmountSettings(int amount, int restaurantsUnlocked)
        : amount(amount), restaurantsUnlocked(restaurantsUnlocked) {}

    int Amount() const { return amount; }
    int RestaurantsUnlocked() const { return restaurantsUnlocked; }

    VELMORA_JSON_RECORD_FIELDS(RandomCurrencyAmountSettings, VELMORA_JSON_FIELD_NAMED(amount, "amount"),
                               VELMORA_JSON_FIELD_NAMED(restaurantsUnlocked, "restaurantsUnlocked"))
    bool operator==(const RandomCurrencyAmountSettings& other) const {
        return std::tie(amount, restaurantsUnlocked) == std::tie(other.amount, other.restaurantsUnlocked);
    }

private:
    int amount = 0;
    int restaurantsUnlocked = 0;
};

/// The amounts of one kind of gift.
class RandomCurrencyRewardSettings : public IRandomCurrencyRewardSettings {
public:
    RandomCurrencyRewardSettings() = default;
    RandomCurrencyRewardSettings(float variance, std::vector<RandomCurrencyAmountSettings> rewards)
        : variance(variance), rewards(std::move(rewards)) {}

    /// The drawn multiplier lies in [1 - Variance, 1 + Variance].
    float Variance() const override { return variance; }
    const std::vector<RandomCurrencyAmountSettings>& Rewards() const override { return rewards; }

    VELMORA_JSON_RECORD_FIELDS(RandomCurrencyRewardSettings,
                               VELMORA_JSON_FIELD_NAMED(variance, "rewardVariance"),
                               VELMORA_JSON_FIELD_NAMED(rewards, "rewards"))
    bool operator==(const RandomCurrencyRewardSettings& other) const {
        return std::tie(variance, rewards) == std::tie(other.variance, other.rewards);
    }

private:
    float variance = 0;
    std::vector<RandomCurrencyAmountSettings> rewards;
};

/// When the random gift is offered and which kinds it draws.
class RandomRewardGeneralSettings : public IRandomRewardGeneralSettings {
public:
    RandomRewardGeneralSettings() = default;
    RandomRewardGeneralSettings(bool enabled, bool resetAfterClosingGame, int minimumStages, int priority,
                                int cooldown, std::vector<RandomRewardChance> chances)
        : enabled(enabled),
          resetAfterClosingGame(resetAfterClosingGame),
          minimumStages(minimumStages),
          priority(priority),
          cooldown(cooldown),
          chances(std::move(chances)) {}

    bool Enabled() const override { return enabled; }
    bool ResetAfterClosingGame() const override { return resetAfterClosingGame; }
    /// The highest unlocked stage index must be at least this.
    int MinimumStages() const override { return minimumStages; }
    /// Priority among the saga map popups.
    int Priority() const override { return priority; }
    /// Finished stages before the gift can come again.
    int Cooldown() const override { return cooldown; }
    const std::vector<RandomRewardChance>& Chances() const override { return chances; }

    VELMORA_JSON_RECORD_FIELDS(RandomRewardGeneralSettings, VELMORA_JSON_FIELD_NAMED(enabled, "enable"),
                               VELMORA_JSON_FIELD_NAMED(resetAfterClosingGame, "resetAfterClosingGame"),
                               VELMORA_JSON_FIELD_NAMED(minimumStages, "minimumStagesRequirement"),
                               VELMORA_JSON_FIELD_NAMED(priority, "priority"),
                               VELMORA_JSON_FIELD_NAMED(cooldown, "cooldown"),
                               VELMORA_JSON_FIELD_NAMED(chances, "rewardChances"))
    bool operator==(const RandomRewardGeneralSettings& other) const {
        return std::tie(enabled, resetAfterClosingGame, minimumStages, priority, cooldown, chances) ==
               std::tie(other.enabled, other.resetAfterClosingGame, other.minimumStages, other.priority,
                        other.cooldown, other.chances);
    }

private:
    bool enabled = false;
    bool resetAfterClosingGame = false;
    int minimumStages = 0;
    int priority = 0;
    int cooldown = 0;
    std::vector<RandomRewardChance> chances;
};

/// The saga map's random gift (remote key "randomRewardSettings").
class RandomRewardSettings {
public:
    RandomRewardSettings() = default;
    RandomRewardSettings(RandomRewardGeneralSettings general, RandomCurrencyRewardSettings softCurrency,
                         RandomCurrencyRewardSettings hardCurrency, RandomCurrencyRewardSettings energy)
        : general(std::move(general)),
          softCurrency(std::move(softCurrency)),
          hardCurrency(std::move(hardCurrency)),
          energy(std::move(energy)) {}

    const RandomRewardGeneralSettings& General() const { return general; }
    const RandomCurrencyRewardSettings& SoftCurrency() const { return softCurrency; }
    const RandomCurrencyRewardSettings& HardCurrency() const { return hardCurrency; }
    const RandomCurrencyRewardSettings& Energy() const { return energy; }

    VELMORA_JSON_RECORD_FIELDS(RandomRewardSettings, VELMORA_JSON_FIELD_NAMED(general, "generalSettings"),
                               VELMORA_JSON_FIELD_NAMED(softCurrency, "scRewardSettings"),
                               VELMORA_JSON_FIELD_NAMED(hardCurrency, "hcRewardSettings"),
                               VELMORA_JSON_FIELD_NAMED(energy, "energyRewardSettings"))
    bool operator==(const RandomRewardSettings& other) const {
        return std::tie(general, softCurrency, hardCurrency, energy) ==
               std::tie(other.general, other.softCurrency, other.hardCurrency, other.energy);
    }

private:
    RandomRewardGeneralSettings general;
    RandomCurrencyRewardSettings softCurrency;
    RandomCurrencyRewardSettings hardCurrency;
    RandomCurrencyRewardSettings energy;
};

VELMORA_JSON_EXTERN(RandomRewardSettings);
VELMORA_JSON_EXTERN(std::optional<RandomRewardSettings>);
