/*
 * Describes what a reward pays out, as plain value records that are read from and written to JSON.
 * A payout has two optional parts, one for currency and one for energy, so a missing part is an
 * empty optional and not an amount of zero. The records have no setters: values come in through a
 * constructor or the JSON field list and are read through const accessors. Equality goes by value,
 * down through the nested records.
 */
#pragma once

#include <optional>
#include <tuple>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// An amount of one currency; coins go to the wallet of `MapId`, gems ignore it.
class CurrencyRewardSettings {
public:
    CurrencyRewardSettings() = default;
    // The leading `::` matters: the accessors `CurrencyType` and `MapId` share their names with
    // the enums, so an unqualified type would clash with them inside the class.
    CurrencyRewardSettings(::CurrencyType currencyType, int currencyAmount, ::MapId mapId)
        : currencyType(currencyType), currencyAmount(currencyAmount), mapId(mapId) {}

    ::CurrencyType CurrencyType() const { return currencyType; }
    int CurrencyAmount() const { return currencyAmount; }
    ::MapId MapId() const { return mapId; }

    VELMORA_JSON_RECORD_FIELDS(CurrencyRewardSettings, VELMORA_JSON_FIELD_NAMED(currencyType, "currencyType"),
                               VELMORA_JSON_FIELD_NAMED(currencyAmount, "currencyAmount"),
                               VELMORA_JSON_FIELD_NAMED(mapId, "mapId"))
    bool operator==(const CurrencyRewardSettings& other) const {
        // The map counts even where it has no effect on the payout: two gem rewards of 10 with
        // different maps compare unequal.
        return std::tie(currencyType, currencyAmount, mapId) ==
               std::tie(other.currencyType, other.currencyAmount, other.mapId);
    }

private:
    ::CurrencyType currencyType = ::CurrencyType::Soft;
    int currencyAmount = 0;
    ::MapId mapId = ::MapId::Restaurant1;
};

/// An amount of energy.
class EnergyRewardSettings {
public:
    EnergyRewardSettings() = default;
    explicit EnergyRewardSettings(int amount) : amount(amount) {}

    int Amount() const { return amount; }

    VELMORA_JSON_RECORD_FIELDS(EnergyRewardSettings, VELMORA_JSON_FIELD_NAMED(amount, "amount"))
    bool operator==(const EnergyRewardSettings& other) const { return amount == other.amount; }

private:
    int amount = 0;
};

/// One payout: the currency part when present, otherwise the energy part.
class GenericRewardSettings {
public:
    GenericRewardSettings() = default;
    // Stores both parts as given, without checking that exactly one is set.
    GenericRewardSettings(std::optional<CurrencyRewardSettings> currencyReward,
                          std::optional<EnergyRewardSettings> energyReward)
        : currencyReward(std::move(currencyReward)), energyReward(std::move(energyReward)) {}

    const std::optional<CurrencyRewardSettings>& CurrencyReward() const { return currencyReward; }
    const std::optional<EnergyRewardSettings>& EnergyReward() const { return energyReward; }

    VELMORA_JSON_RECORD_FIELDS(GenericRewardSettings,
                               VELMORA_JSON_FIELD_NAMED(currencyReward, "currencyReward"),
                               VELMORA_JSON_FIELD_NAMED(energyReward, "energyReward"))
    bool operator==(const GenericRewardSettings& other) const {
        // Two absent parts are equal; an absent part differs from a present one, even one whose
        // amount is 0.
        return std::tie(currencyReward, energyReward) == std::tie(other.currencyReward, other.energyReward);
    }

private:
    std::optional<CurrencyRewardSettings> currencyReward;
    std::optional<EnergyRewardSettings> energyReward;
};
