#pragma once

#include <optional>
#include <vector>
#include "foundation/json/JsonRecord.h"

/// Multipliers in force during a rush.
struct ComboGeneralSettings {
    float WaiterSpeedBonus = 0;
    float FoodPrepareSpeedBonus = 0;
    float DecisionTimeSpeedBonus = 0;

    VELMORA_JSON_RECORD_FIELDS(ComboGeneralSettings,
                               VELMORA_JSON_FIELD_NAMED(WaiterSpeedBonus, "waiterSpeedBonus"),
                               VELMORA_JSON_FIELD_NAMED(FoodPrepareSpeedBonus, "foodPrepareSpeedBonus"),
                               VELMORA_JSON_FIELD_NAMED(DecisionTimeSpeedBonus, "decisionTimeSpeedBonus"))
    bool operator==(const ComboGeneralSettings&) const = default;
};

/// Combo points earned per player action.
struct ComboRewardedScoreSettings {
    /// A group seated at a table of another colour.
    int ClientSetGain = 0;
    /// A group seated at a table of its own colour.
    int ColorMatchGain = 0;
    /// The waiter takes a table's order.
    int GetOrderGain = 0;
    /// The waiter serves a dish.
    int ServeFoodGain = 0;

    VELMORA_JSON_RECORD_FIELDS(ComboRewardedScoreSettings,
                               VELMORA_JSON_FIELD_NAMED(ClientSetGain, "clientSetGain"),
                               VELMORA_JSON_FIELD_NAMED(ColorMatchGain, "colorMatchGain"),
                               VELMORA_JSON_FIELD_NAMED(GetOrderGain, "getOrderGain"),
                               VELMORA_JSON_FIELD_NAMED(ServeFoodGain, "serveFoodGain"))
    bool operator==(const ComboRewardedScoreSettings&) const = default;
};

/// The combo rules from a stage index on.
struct ComboIntervalSettings {
    int StartingStage = 0;
    bool EnableFeature = false;
    /// Points that start a rush; the meter is full at this value.
    int PointsNeeded = 0;
    /// Points drained per second outside a rush.
    float PointsDecay = 0;
    /// Seconds a rush lasts.
    float RushDuration = 0;
    ComboRewardedScoreSettings RewardedActions;

    VELMORA_JSON_RECORD_FIELDS(ComboIntervalSettings,
                               VELMORA_JSON_FIELD_NAMED(StartingStage, "startingStage"),
                               VELMORA_JSON_FIELD_NAMED(EnableFeature, "enableFeature"),
                               VELMORA_JSON_FIELD_NAMED(PointsNeeded, "pointsNeeded"),
                               VELMORA_JSON_FIELD_NAMED(PointsDecay, "pointsDecay"),
                               VELMORA_JSON_FIELD_NAMED(RushDuration, "rushDuration"),
                               VELMORA_JSON_FIELD_NAMED(RewardedActions, "rewardedActions"))
    bool operator==(const ComboIntervalSettings&) const = default;
};

/// The combo rush (remote key "comboSettings"); intervals are looked up from the last one back.
struct ComboSettings {
    ComboGeneralSettings GeneralSettings;
    std::vector<ComboIntervalSettings> DynamicSettings;

    VELMORA_JSON_RECORD_FIELDS(ComboSettings, VELMORA_JSON_FIELD_NAMED(GeneralSettings, "generalSettings"),
                               VELMORA_JSON_FIELD_NAMED(DynamicSettings, "dynamicSettings"))
    bool operator==(const ComboSettings&) const = default;
};

VELMORA_JSON_EXTERN(ComboSettings);
VELMORA_JSON_EXTERN(std::optional<ComboSettings>);
