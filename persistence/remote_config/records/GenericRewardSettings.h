#pragma once

#include <optional>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// An amount of one currency; coins go to the wallet of `MapId`, gems ignore it.
struct CurrencyRewardSettings {
    ::CurrencyType CurrencyType = ::CurrencyType::Soft;
    int CurrencyAmount = 0;
    ::MapId MapId = ::MapId::Restaurant1;

    VELMORA_JSON_RECORD_FIELDS(CurrencyRewardSettings, VELMORA_JSON_FIELD_NAMED(CurrencyType, "currencyType"),
                               VELMORA_JSON_FIELD_NAMED(CurrencyAmount, "currencyAmount"),
                               VELMORA_JSON_FIELD_NAMED(MapId, "mapId"))
    bool operator==(const CurrencyRewardSettings&) const = default;
};

/// An amount of energy.
struct EnergyRewardSettings {
    int Amount = 0;

    VELMORA_JSON_RECORD_FIELDS(EnergyRewardSettings, VELMORA_JSON_FIELD_NAMED(Amount, "amount"))
    bool operator==(const EnergyRewardSettings&) const = default;
};

/// One payout: the currency part when present, otherwise the energy part.
struct GenericRewardSettings {
    std::optional<CurrencyRewardSettings> CurrencyReward;
    std::optional<EnergyRewardSettings> EnergyReward;

    VELMORA_JSON_RECORD_FIELDS(GenericRewardSettings,
                               VELMORA_JSON_FIELD_NAMED(CurrencyReward, "currencyReward"),
                               VELMORA_JSON_FIELD_NAMED(EnergyReward, "energyReward"))
    bool operator==(const GenericRewardSettings&) const = default;
};
