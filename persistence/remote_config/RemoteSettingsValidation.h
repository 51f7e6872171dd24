#pragma once

#include <optional>
#include <string>

#include "persistence/remote_config/RemoteSettingsValues.h"
#include "persistence/remote_config/records/RemoteConfigMetadata.h"

// Checks of the settings records against the rules the game relies on. Each function returns the first
// broken rule as a message that starts with the record's remote key and names the offending member
// ("stageSettings: levels[3].tables[0].size must be 0 to 4, got 6"), or nothing when the record is sound.
// A remote value that fails its check is to be refused, keeping the current value.

/// Rules of the bare records, one function per remote key.
std::optional<std::string> Validate(const Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>& settings);
std::optional<std::string> Validate(const CatalogSettings& settings);
std::optional<std::string> Validate(const DeveloperSettings& settings);
std::optional<std::string> Validate(const AchievementSettings& settings);
std::optional<std::string> Validate(const AppTrackingTransparencySettings& settings);
std::optional<std::string> Validate(const GameBalanceSettings& settings);
std::optional<std::string> Validate(const WavesBalanceSettings& settings);
std::optional<std::string> Validate(const QuestManagerSettings& settings);
std::optional<std::string> Validate(const StageManagerSettings& settings);
std::optional<std::string> Validate(const GameSpeedSettings& settings);
std::optional<std::string> Validate(const RestaurantManagerSettings& settings);
std::optional<std::string> Validate(const EnergySettings& settings);
std::optional<std::string> Validate(const TutorialSettings& settings);
std::optional<std::string> Validate(const HelperIndicatorSettings& settings);
std::optional<std::string> Validate(const FastServiceSettings& settings);
std::optional<std::string> Validate(const CompanionSettings& settings);
std::optional<std::string> Validate(const ComboSettings& settings);
std::optional<std::string> Validate(const DoubleRewardSettings& settings);
std::optional<std::string> Validate(const ClutchAdSettings& settings);
std::optional<std::string> Validate(const DailyDealsSettings& settings);
std::optional<std::string> Validate(const RandomRewardSettings& settings);
std::optional<std::string> Validate(const FeatureUnlockSettings& settings);
std::optional<std::string> Validate(const LimitedTimeBundleSettings& settings);
std::optional<std::string> Validate(const WalletsManagerSettings& settings);
std::optional<std::string> Validate(const RateUsSettings& settings);
std::optional<std::string> Validate(const LocalNotificationPopupSettings& settings);
std::optional<std::string> Validate(const StageInterstitialAdSettings& settings);
std::optional<std::string> Validate(const Quorvane::RemoteConfig::RemoteConfigMetadata& settings);

/// Rules between records: the stage path against the restaurants, the balance, the waves, the tutorials
/// and the features that name stage indices, and the bundle offers against the store catalogue.
std::optional<std::string> ValidateConsistency(const RemoteSettingsValues& values);

/// Every record's own rules, in registry order, then the rules between them.
std::optional<std::string> ValidateAll(const RemoteSettingsValues& values);
