#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "persistence/remote_config/RemoteConfigObject.h"
#include "persistence/remote_config/RemoteSettingsValues.h"
#include "persistence/remote_config/records/RemoteConfigMetadata.h"

namespace Quorvane::RemoteConfig {

/// The registry of remote values: one `RemoteConfigObject` per remote key, each starting from the local
/// default shipped under "Settings/Remote/" (or built in code), and the local-only flag that the debug
/// options toggle.
///
/// Built once per process by `Initialize`; every property is null until then. The registry is built
/// whole or not at all: a default text that is missing or does not read fails `Initialize` with an
/// error naming the key, and leaves every property null.
class RemoteSettings {
public:
    /// The preference key of the local-only flag.
    static constexpr const char* PREFS_KEY = "IsLocalRemoteSettings";
    /// The resource folder of the local defaults.
    static constexpr const char* SETTINGS_PATH_PREFIX = "Settings/Remote/";
    /// The number of metadata entries.
    static constexpr int REMOTE_METADATA_COUNT = 5;

    /// Builds the registry once: the default texts are loaded on the main thread, the value objects are
    /// created on the thread that completes that load. Later calls complete at once, also while the
    /// first is still running.
    static Engine::Task<> Initialize();

    /// Sets `IsLocalRemoteSettings` from the preference. Main thread.
    static void LoadIsLocalRemoteSettings();
    /// Whether the preferences hold the integer 1 under `PREFS_KEY`. Main thread.
    static bool GetIsLocalRemoteSettings();
    /// Loads the flag, then stores its opposite in the preferences (not written to disk); the flag keeps
    /// the value just loaded until the next load. Main thread.
    static void ToggleIsLocalRemoteSettings();
    /// The local-only flag as last loaded; false until loaded.
    static bool IsLocalRemoteSettings();

    /// The in-app defaults handed to the remote-config service; always empty, every default lives in the
    /// value objects.
    static const std::map<std::string, std::string>& Defaults();

    /// The five metadata entries in index order; empty until `Initialize`.
    static const std::vector<RemoteConfigObject<RemoteConfigMetadata>*>& RemoteMetadata();

    static RemoteConfigObject<Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>>* IAPSettings();
    static RemoteConfigObject<::CatalogSettings>* CatalogSettings();
    static RemoteConfigObject<::DeveloperSettings>* DeveloperSettings();
    static RemoteConfigObject<::AchievementSettings>* AchievementSettings();
    static RemoteConfigObject<::AppTrackingTransparencySettings>* AppTrackingTransparencySettings();
    static RemoteConfigObject<::GameBalanceSettings>* GameBalance();
    static RemoteConfigObject<::WavesBalanceSettings>* WavesBalance();
    static RemoteConfigObject<::QuestManagerSettings>* QuestSettings();
    static RemoteConfigObject<::StageManagerSettings>* StageSettings();
    static RemoteConfigObject<::GameSpeedSettings>* GameSpeedSettings();
    static RemoteConfigObject<::RestaurantManagerSettings>* RestaurantManagerSettings();
    static RemoteConfigObject<::EnergySettings>* EnergySettings();
    static RemoteConfigObject<::TutorialSettings>* TutorialSettings();
    static RemoteConfigObject<::HelperIndicatorSettings>* HelperIndicatorSettings();
    static RemoteConfigObject<::FastServiceSettings>* FastServiceSettings();
    static RemoteConfigObject<::CompanionSettings>* CompanionSettings();
    static RemoteConfigObject<::ComboSettings>* ComboSettings();
    static RemoteConfigObject<::DoubleRewardSettings>* DoubleRewardSettings();
    static RemoteConfigObject<::ClutchAdSettings>* ClutchAdSettings();
    static RemoteConfigObject<::DailyDealsSettings>* DailyDealsSettings();
    static RemoteConfigObject<::RandomRewardSettings>* RandomRewardSettings();
    static RemoteConfigObject<::FeatureUnlockSettings>* FeatureUnlockSettings();
    static RemoteConfigObject<::LimitedTimeBundleSettings>* LimitedTimeBundleSettings();
    static RemoteConfigObject<::WalletsManagerSettings>* WalletsManagerSettings();
    static RemoteConfigObject<::RateUsSettings>* RateUsSettings();
    static RemoteConfigObject<::LocalNotificationPopupSettings>* LocalNotificationPopupSettings();
    static RemoteConfigObject<::StageInterstitialAdSettings>* StageInterstitialAdSettings();

    /// Forgets the registry and the local-only flag, so a test can build it again.
    static void ResetForTests();

private:
    static std::map<std::string, std::string> LoadDefaultTexts();
    static void Build(const std::map<std::string, std::string>& texts);
    static void SetLocalRemoteSettings(bool value);
};

}  // namespace Quorvane::RemoteConfig
