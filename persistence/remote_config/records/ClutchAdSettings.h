/*
 * Describes the continue offer as one block of shared settings plus a list of intervals that apply
 * by stage index. The outer record owns both: a reader takes the shared flag from the first and
 * the values for the current stage from the second. Nothing here sorts, checks or searches the
 * list, so configured order and ranges reach the reader unchanged.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/ads/IClutchAdGeneralSettings.h"
#include "persistence/remote_config/interfaces/ads/IClutchAdIntervalSettings.h"

/// Settings of the continue offer shared by every interval.
class ClutchAdGeneralSettings : public IClutchAdGeneralSettings {
public:
    ClutchAdGeneralSettings() = default;
    explicit ClutchAdGeneralSettings(bool resetAfterClosingGame)
        : resetAfterClosingGame(resetAfterClosingGame) {}

    /// Both continue cooldowns are cleared each time the game starts.
    bool ResetAfterClosingGame() const override { return resetAfterClosingGame; }

    VELMORA_JSON_RECORD_FIELDS(ClutchAdGeneralSettings,
                               VELMORA_JSON_FIELD_NAMED(resetAfterClosingGame, "resetAfterClosingGame"))
    bool operator==(const ClutchAdGeneralSettings& other) const {
        return resetAfterClosingGame == other.resetAfterClosingGame;
    }

private:
    bool resetAfterClosingGame = false;
};

/// The continue offer from a stage index on.
class ClutchAdIntervalSettings : public IClutchAdIntervalSettings {
public:
    ClutchAdIntervalSettings() = default;
    // Neighbouring parameters share a type, so swapped arguments still compile. With (true, 0.5,
    // 0.25, 10, 3, 2) the shares are 0.5 and 0.25, the interval starts at stage 10 and the
    // cooldowns are 3 and 2.
    ClutchAdIntervalSettings(bool enableFeature, float secondChanceCustomers, float lastPushCustomers,
                             int startingStage, int secondChanceCooldown, int lastPushCooldown)
        : enableFeature(enableFeature),
          secondChanceCustomers(secondChanceCustomers),
          lastPushCustomers(lastPushCustomers),
          startingStage(startingStage),
          secondChanceCooldown(secondChanceCooldown),
          lastPushCooldown(lastPushCooldown) {}

    // Set per interval, so the offer can be on for one stretch of stages and off for the next.
    bool EnableFeature() const override { return enableFeature; }
    /// Share of the customers spawned so far that a continue after a stage without stars adds.
    float SecondChanceCustomers() const override { return secondChanceCustomers; }
    /// The same share for a continue after a stage with some but not all stars.
    float LastPushCustomers() const override { return lastPushCustomers; }
    // First stage index the interval applies to. With intervals starting at 0 and 20, stage 19
    // still uses the first and stage 20 the second.
    int StartingStage() const override { return startingStage; }
    /// Stages without the offer after a paid continue.
    int SecondChanceCooldown() const override { return secondChanceCooldown; }
    // The same count for the other kind of continue; the two cooldowns are configured
    // independently.
    int LastPushCooldown() const override { return lastPushCooldown; }

    VELMORA_JSON_RECORD_FIELDS(ClutchAdIntervalSettings,
                               VELMORA_JSON_FIELD_NAMED(enableFeature, "enableFeature"),
                               VELMORA_JSON_FIELD_NAMED(secondChanceCustomers, "secondChanceCustomers"),
                               VELMORA_JSON_FIELD_NAMED(lastPushCustomers, "lastPushCustomers"),
                               VELMORA_JSON_FIELD_NAMED(startingStage, "startingStage"),
                               VELMORA_JSON_FIELD_NAMED(secondChanceCooldown, "secondChanceCooldown"),
                               VELMORA_JSON_FIELD_NAMED(lastPushCooldown, "lastPushCooldown"))
    bool operator==(const ClutchAdIntervalSettings& other) const {
        // The float shares are compared exactly, without a tolerance: the smallest change makes
        // two intervals unequal, and a NaN makes an interval unequal even to itself.
        return std::tie(enableFeature, secondChanceCustomers, lastPushCustomers, startingStage,
                        secondChanceCooldown, lastPushCooldown) ==
               std::tie(other.enableFeature, other.secondChanceCustomers, other.lastPushCustomers,
                        other.startingStage, other.secondChanceCooldown, other.lastPushCooldown);
    }

private:
    // A default-constructed interval is switched off, with zero shares and cooldowns.
    bool enableFeature = false;
    // A fraction, not a head count: 0.25 after 20 spawned customers stands for 5 more.
    float secondChanceCustomers = 0;
    float lastPushCustomers = 0;
    int startingStage = 0;
    int secondChanceCooldown = 0;
    int lastPushCooldown = 0;
};

/// The continue offer after a stopped stage (remote key "clutchAdSettings").
class ClutchAdSettings {
public:
    ClutchAdSettings() = default;
    ClutchAdSettings(ClutchAdGeneralSettings generalSettings,
                     std::vector<ClutchAdIntervalSettings> dynamicSettings)
        : generalSettings(std::move(generalSettings)), dynamicSettings(std::move(dynamicSettings)) {}

    const ClutchAdGeneralSettings& GeneralSettings() const { return generalSettings; }
    const std::vector<ClutchAdIntervalSettings>& DynamicSettings() const { return dynamicSettings; }

    VELMORA_JSON_RECORD_FIELDS(ClutchAdSettings, VELMORA_JSON_FIELD_NAMED(generalSettings, "generalSettings"),
                               VELMORA_JSON_FIELD_NAMED(dynamicSettings, "dynamicSettings"))
    bool operator==(const ClutchAdSettings& other) const {
        // Vector equality depends on order, so the same intervals listed in a different sequence
        // count as a different configuration.
        return std::tie(generalSettings, dynamicSettings) ==
               std::tie(other.generalSettings, other.dynamicSettings);
    }

private:
    ClutchAdGeneralSettings generalSettings;
    std::vector<ClutchAdIntervalSettings> dynamicSettings;
};

// The plain and the optional form are separate types, so each needs its own declaration here and
// its own matching instantiation in a source file.
VELMORA_JSON_EXTERN(ClutchAdSettings);
VELMORA_JSON_EXTERN(std::optional<ClutchAdSettings>);
