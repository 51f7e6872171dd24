/*
 * Describes the combo rush in two parts: speed multipliers that hold for the whole game, and a
 * list of intervals that set the rules by stage index. Each interval carries its own table of
 * points per player action, so both the price of a rush and the way to earn it can change along
 * the stage path. The records only store, compare and serialize these values; the running score,
 * its decay and the choice of interval belong to the reader.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/restaurant/IComboGeneralSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IComboIntervalSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IComboRewardedScoreSettings.h"

/// Multipliers in force during a rush.
class ComboGeneralSettings : public IComboGeneralSettings {
public:
    ComboGeneralSettings() = default;
    // All three parameters are floats, so the compiler does not catch a swapped pair; the order is
    // waiter, food preparation, decision time.
    ComboGeneralSettings(float waiterSpeedBonus, float foodPrepareSpeedBonus, float decisionTimeSpeedBonus)
        : waiterSpeedBonus(waiterSpeedBonus),
          foodPrepareSpeedBonus(foodPrepareSpeedBonus),
          decisionTimeSpeedBonus(decisionTimeSpeedBonus) {}

    float WaiterSpeedBonus() const override { return waiterSpeedBonus; }
    float FoodPrepareSpeedBonus() const override { return foodPrepareSpeedBonus; }
    float DecisionTimeSpeedBonus() const override { return decisionTimeSpeedBonus; }

    VELMORA_JSON_RECORD_FIELDS(ComboGeneralSettings,
                               VELMORA_JSON_FIELD_NAMED(waiterSpeedBonus, "waiterSpeedBonus"),
                               VELMORA_JSON_FIELD_NAMED(foodPrepareSpeedBonus, "foodPrepareSpeedBonus"),
                               VELMORA_JSON_FIELD_NAMED(decisionTimeSpeedBonus, "decisionTimeSpeedBonus"))
    bool operator==(const ComboGeneralSettings& other) const {
        // Exact float comparison, so two values that merely print alike can still make the records
        // unequal.
        return std::tie(waiterSpeedBonus, foodPrepareSpeedBonus, decisionTimeSpeedBonus) ==
               std::tie(other.waiterSpeedBonus, other.foodPrepareSpeedBonus, other.decisionTimeSpeedBonus);
    }

private:
    // The multipliers start at 0, not 1, so a default-constructed record does not describe
    // unchanged speed.
    float waiterSpeedBonus = 0;
    float foodPrepareSpeedBonus = 0;
    float decisionTimeSpeedBonus = 0;
};

/// Combo points earned per player action.
class ComboRewardedScoreSettings : public IComboRewardedScoreSettings {
public:
    ComboRewardedScoreSettings() = default;
    // Four ints in a row: keep the order of seating, colour match, order taken, dish served. With
    // (5, 10, 3, 4) a group seated at its own colour is listed at 10 and one seated elsewhere at
    // 5.
    ComboRewardedScoreSettings(int clientSetGain, int colorMatchGain, int getOrderGain, int serveFoodGain)
        : clientSetGain(clientSetGain),
          colorMatchGain(colorMatchGain),
          getOrderGain(getOrderGain),
          serveFoodGain(serveFoodGain) {}

    /// A group seated at a table of another colour.
    int ClientSetGain() const override { return clientSetGain; }
    /// A group seated at a table of its own colour.
    int ColorMatchGain() const override { return colorMatchGain; }
    /// The waiter takes a table's order.
    int GetOrderGain() const override { return getOrderGain; }
    /// The waiter serves a dish.
    int ServeFoodGain() const override { return serveFoodGain; }

    VELMORA_JSON_RECORD_FIELDS(ComboRewardedScoreSettings,
                               VELMORA_JSON_FIELD_NAMED(clientSetGain, "clientSetGain"),
                               VELMORA_JSON_FIELD_NAMED(colorMatchGain, "colorMatchGain"),
                               VELMORA_JSON_FIELD_NAMED(getOrderGain, "getOrderGain"),
                               VELMORA_JSON_FIELD_NAMED(serveFoodGain, "serveFoodGain"))
    bool operator==(const ComboRewardedScoreSettings& other) const {
        return std::tie(clientSetGain, colorMatchGain, getOrderGain, serveFoodGain) ==
               std::tie(other.clientSetGain, other.colorMatchGain, other.getOrderGain, other.serveFoodGain);
    }

private:
    // A gain left at 0 adds nothing to the meter for that action.
    int clientSetGain = 0;
    int colorMatchGain = 0;
    int getOrderGain = 0;
    int serveFoodGain = 0;
};

/// The combo rules from a stage index on.
class ComboIntervalSettings : public IComboIntervalSettings {
public:
    ComboIntervalSettings() = default;
    // The points table is taken by value and moved into the member, so the interval owns its copy
    // and does not depend on the caller's object.
    ComboIntervalSettings(int startingStage, bool enableFeature, int pointsNeeded, float pointsDecay,
                          float rushDuration, ComboRewardedScoreSettings rewardedActions)
        : startingStage(startingStage),
          enableFeature(enableFeature),
          pointsNeeded(pointsNeeded),
          pointsDecay(pointsDecay),
          rushDuration(rushDuration),
          rewardedActions(std::move(rewardedActions)) {}

    // First stage index the rules apply to. With intervals starting at 0, 10 and 25, a search from
    // the back for stage 12 passes over 25 and stops at 10.
    int StartingStage() const override { return startingStage; }
    // Set per interval, so a later interval can switch the combo off for its stages while earlier
    // ones keep it.
    bool EnableFeature() const override { return enableFeature; }
    /// Points that start a rush; the meter is full at this value.
    int PointsNeeded() const override { return pointsNeeded; }
    /// Points drained per second outside a rush.
    float PointsDecay() const override { return pointsDecay; }
    /// Seconds a rush lasts.
    float RushDuration() const override { return rushDuration; }
    // The reference points into this interval and is valid only as long as the interval itself;
    // copy the table to keep it longer.
    const ComboRewardedScoreSettings& RewardedActions() const override { return rewardedActions; }

    VELMORA_JSON_RECORD_FIELDS(ComboIntervalSettings,
                               VELMORA_JSON_FIELD_NAMED(startingStage, "startingStage"),
                               VELMORA_JSON_FIELD_NAMED(enableFeature, "enableFeature"),
                               VELMORA_JSON_FIELD_NAMED(pointsNeeded, "pointsNeeded"),
                               VELMORA_JSON_FIELD_NAMED(pointsDecay, "pointsDecay"),
                               VELMORA_JSON_FIELD_NAMED(rushDuration, "rushDuration"),
                               VELMORA_JSON_FIELD_NAMED(rewardedActions, "rewardedActions"))
    bool operator==(const ComboIntervalSettings& other) const {
        // The nested points table takes part through its own operator==, so a single changed gain
        // makes the whole interval unequal.
        return std::tie(startingStage, enableFeature, pointsNeeded, pointsDecay, rushDuration,
                        rewardedActions) == std::tie(other.startingStage, other.enableFeature,
                                                     other.pointsNeeded, other.pointsDecay,
                                                     other.rushDuration, other.rewardedActions);
    }

private:
    int startingStage = 0;
    // Off by default, so an interval that never had this flag set does not enable the combo.
    bool enableFeature = false;
    // With gains of 5 per order and 10 per dish, a value of 60 takes four rounds of one order and
    // one dish, since 4 x 15 = 60, if nothing decays in between.
    int pointsNeeded = 0;
    // A rate per second, not per frame: at 5, a meter holding 40 points is empty after 8 seconds
    // without new gains.
    float pointsDecay = 0;
    float rushDuration = 0;
    ComboRewardedScoreSettings rewardedActions;
};

/// The combo rush (remote key "comboSettings"); intervals are looked up from the last one back.
class ComboSettings {
public:
    ComboSettings() = default;
    ComboSettings(ComboGeneralSettings generalSettings, std::vector<ComboIntervalSettings> dynamicSettings)
        : generalSettings(std::move(generalSettings)), dynamicSettings(std::move(dynamicSettings)) {}

    const ComboGeneralSettings& GeneralSettings() const { return generalSettings; }
    // Returned in stored order. The search from the back relies on ascending starting stages: if 0
    // came after 10, stage 12 would already match the entry for 0.
    const std::vector<ComboIntervalSettings>& DynamicSettings() const { return dynamicSettings; }

    VELMORA_JSON_RECORD_FIELDS(ComboSettings, VELMORA_JSON_FIELD_NAMED(generalSettings, "generalSettings"),
                               VELMORA_JSON_FIELD_NAMED(dynamicSettings, "dynamicSettings"))
    bool operator==(const ComboSettings& other) const {
        return std::tie(generalSettings, dynamicSettings) ==
               std::tie(other.generalSettings, other.dynamicSettings);
    }

private:
    ComboGeneralSettings generalSettings;
    // May be empty, in which case there are no rules for any stage; a reader has to handle a
    // search that finds nothing.
    std::vector<ComboIntervalSettings> dynamicSettings;
};

VELMORA_JSON_EXTERN(ComboSettings);
VELMORA_JSON_EXTERN(std::optional<ComboSettings>);
