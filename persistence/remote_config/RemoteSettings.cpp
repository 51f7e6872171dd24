/*
 * Builds the settings registry once and hands out pointers to its value objects. `Initialize` has
 * the default texts loaded on the main thread and passes them to `Build`, which creates one object
 * per remote key in a private `Registry` and publishes the finished whole through an atomic
 * pointer. The accessors read that pointer, so a reader on another thread sees either nothing or a
 * complete registry. `RemoteConfigHub` must already have a manager when `Build` runs, because the
 * value objects subscribe to it as they are constructed. The local-only flag is separate state: an
 * in-memory copy of a preference, refreshed only on request.
 */
#include "persistence/remote_config/RemoteSettings.h"

#include <fmt/format.h>

#include <atomic>

#include "engine/resources/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "foundation/threading/MainThread.h"

namespace Quorvane::RemoteConfig {
namespace {

using Texts = std::map<std::string, std::string>;

// Claimed by the first `Initialize` before any work starts. It stays set when the load or the
// build throws, and only `ResetForTests` clears it.
std::atomic<bool> initialized{false};
// In-memory copy of the preference. Storing a new preference does not update it;
// `LoadIsLocalRemoteSettings` does.
std::atomic<bool> isLocalRemoteSettings{false};

// Held by pointer because a `RemoteConfigObject` cannot be copied and because callers keep its raw
// address, which must not change when the registry or a vector holding it moves.
template <class T>
using Object = std::unique_ptr<RemoteConfigObject<T>>;

/// The value object of a key whose default is the named text of the resource folder.
template <class T>
Object<T> FromText(const Texts& texts, const char* key, const char* resource) {
    // The map is keyed by bare file name, so the lookup uses "iap-settings", while the error below
    // shows the full "Settings/Remote/iap-settings".
    auto text = texts.find(resource);
    if (text == texts.end()) {
        throw Quorvane::KeyNotFoundException(
            fmt::format("Remote settings key \"{0}\": its default text \"{1}{2}\" is missing or unreadable.",
                        key, RemoteSettings::SETTINGS_PATH_PREFIX, resource));
    }
    // Only a format failure is rewrapped, to add the key and the text's path. Other exceptions,
    // such as the InvalidOperationException for an absent remote-config client, pass through
    // unchanged.
    try {
        // The explicit string_view picks the constructor that parses JSON. The final `true` turns
        // on auto refresh, so the object rereads its key after each activation.
        return std::make_unique<RemoteConfigObject<T>>(key, std::string_view(text->second), true);
    } catch (const Quorvane::FormatException& e) {
        throw Quorvane::FormatException(
            fmt::format("Remote settings key \"{0}\": its default text \"{1}{2}\" does not "
                        "read: {3}",
                        key, RemoteSettings::SETTINGS_PATH_PREFIX, resource, e.what()));
    }
}

/// The value object of a key whose default is built in code.
template <class T>
Object<T> FromCode(std::string key, T value) {
    return std::make_unique<RemoteConfigObject<T>>(std::move(key), std::move(value), true);
}

/// The value objects of the registry, built together and published once all of them exist.
struct Registry {
    // Owns the metadata objects; `metadata` below holds plain pointers to the same objects in the
    // same order, in the form `RemoteMetadata` returns.
    std::vector<Object<RemoteConfigMetadata>> metadataObjects;
    std::vector<RemoteConfigObject<RemoteConfigMetadata>*> metadata;
    Object<Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>> iapSettings;
    Object<::CatalogSettings> catalogSettings;
    Object<::DeveloperSettings> developerSettings;
    Object<::AchievementSettings> achievementSettings;
    Object<::AppTrackingTransparencySettings> appTrackingTransparencySettings;
    Object<::GameBalanceSettings> gameBalance;
    Object<::WavesBalanceSettings> wavesBalance;
    Object<::QuestManagerSettings> questSettings;
    Object<::StageManagerSettings> stageSettings;
    Object<::GameSpeedSettings> gameSpeedSettings;
    Object<::RestaurantManagerSettings> restaurantManagerSettings;
    Object<::EnergySettings> energySettings;
    Object<::TutorialSettings> tutorialSettings;
    Object<::HelperIndicatorSettings> helperIndicatorSettings;
    Object<::FastServiceSettings> fastServiceSettings;
    Object<::CompanionSettings> companionSettings;
    Object<::ComboSettings> comboSettings;
    Object<::DoubleRewardSettings> doubleRewardSettings;
    Object<::ClutchAdSettings> clutchAdSettings;
    Object<::DailyDealsSettings> dailyDealsSettings;
    Object<::RandomRewardSettings> randomRewardSettings;
    Object<::FeatureUnlockSettings> featureUnlockSettings;
    Object<::LimitedTimeBundleSettings> limitedTimeBundleSettings;
    Object<::WalletsManagerSettings> walletsManagerSettings;
    Object<::RateUsSettings> rateUsSettings;
    Object<::LocalNotificationPopupSettings> localNotificationPopupSettings;
    Object<::StageInterstitialAdSettings> stageInterstitialAdSettings;
};

// What readers see: null until a build has finished. Its release store pairs with the acquire
// loads in `Get` and `RemoteMetadata`, so whoever sees the pointer also sees the filled members
// behind it.
std::atomic<Registry*> published{nullptr};
// Keeps the published registry alive. Readers go through `published` and do not touch this.
std::unique_ptr<Registry> owned;

// Gives `RemoteMetadata` something with a lasting address to return by reference while there is no
// registry.
const std::vector<RemoteConfigObject<RemoteConfigMetadata>*>& NoMetadata() {
    static const std::vector<RemoteConfigObject<RemoteConfigMetadata>*> none;
    return none;
}

// Takes the member to read as a pointer to member, so one null check serves the typed accessors:
// `Get(&Registry::gameBalance)` yields null before publication and the object's address
// afterwards. The caller does not own the result.
template <class T>
RemoteConfigObject<T>* Get(Object<T> Registry::*member) {
    Registry* registry = published.load(std::memory_order_acquire);
    return registry != nullptr ? (registry->*member).get() : nullptr;
}

}  // namespace

Engine::Task<> RemoteSettings::Initialize() {
    // `exchange` returns the previous value, so of several simultaneous callers exactly one sees
    // false and goes on to build. The others return without waiting and may still find the
    // accessors null.
    if (initialized.exchange(true))
        co_return;
    Engine::Task<Texts> load =
        Quorvane::Threading::MainThread::ScheduleTask<Texts>(&RemoteSettings::LoadDefaultTexts);
    Texts texts = co_await load;
    Build(texts);
}

std::map<std::string, std::string> RemoteSettings::LoadDefaultTexts() {
    // Every text of the folder, by name without extension; two of one name fail the load.
    return Engine::Resources::LoadAllText(SETTINGS_PATH_PREFIX);
}

// Fills a registry that nobody else can see yet. If a default fails, the exception destroys the
// local registry with the objects made so far; their subscriptions hold only weak references, so a
// later activation finds them expired and does nothing.
void RemoteSettings::Build(const std::map<std::string, std::string>& texts) {
    auto registry = std::make_unique<Registry>();
    registry->metadataObjects.reserve(REMOTE_METADATA_COUNT);
    // Produces the keys "remoteConfigMetadata0" to "remoteConfigMetadata4", each starting from an
    // empty record, so no default text is needed for them.
    for (int index = 0; index < REMOTE_METADATA_COUNT; ++index) {
        registry->metadataObjects.push_back(
            FromCode("remoteConfigMetadata" + std::to_string(index), RemoteConfigMetadata{}));
        // The address stays valid because the object lives on the heap and only its owning pointer
        // sits in the vector.
        registry->metadata.push_back(registry->metadataObjects.back().get());
    }
    auto& r = *registry;
    // The first string is the remote key, the second the name of the default text. They are
    // spelled differently, and each must match its own side: the service or the resource folder.
    r.iapSettings = FromText<Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>>(texts, "iapSettings",
                                                                                       "iap-settings");
    r.catalogSettings = FromText<::CatalogSettings>(texts, "catalogSettings", "catalog-settings");
    // The leading `::` is needed: inside this method the bare name means the accessor of
    // `RemoteSettings`, not the record type.
    r.developerSettings = FromCode("developerSettings", ::DeveloperSettings{});
    r.achievementSettings =
        FromText<::AchievementSettings>(texts, "achievementSettings", "achievement-settings");
    r.appTrackingTransparencySettings =
        FromCode("appTrackingTransparencySettings",
                 ::AppTrackingTransparencySettings{false, AppTrackingTransparencyTime::GameStart});
    r.gameBalance = FromText<::GameBalanceSettings>(texts, "gameBalance", "game-balance");
    r.wavesBalance = FromText<::WavesBalanceSettings>(texts, "wavesBalance", "waves-balance");
    // The remote key is "questsSettings", unlike the member's name; the key string is what lookups
    // use.
    r.questSettings = FromText<::QuestManagerSettings>(texts, "questsSettings", "quests-settings");
    r.stageSettings = FromText<::StageManagerSettings>(texts, "stageSettings", "stage-settings");
    r.gameSpeedSettings = FromText<::GameSpeedSettings>(texts, "gameSpeedSettings", "game-speed-settings");
    r.restaurantManagerSettings =
        FromText<::RestaurantManagerSettings>(texts, "restaurantSettings", "restaurant-settings");
    r.energySettings = FromText<::EnergySettings>(texts, "energySettings", "energy-settings");
    r.tutorialSettings = FromText<::TutorialSettings>(texts, "tutorialSettings", "tutorial-settings");
    r.helperIndicatorSettings =
        FromText<::HelperIndicatorSettings>(texts, "helperIndicatorSettings", "helper-indicator-settings");
    // This record compares by identity, so each refresh that gets an acceptable remote value
    // replaces the held one and raises `OnValueChange`, even when the contents are equal.
    r.fastServiceSettings =
        FromText<::FastServiceSettings>(texts, "fastServiceSettings", "fast-service-settings");
    r.companionSettings = FromText<::CompanionSettings>(texts, "companionSettings", "companion-settings");
    r.comboSettings = FromText<::ComboSettings>(texts, "comboSettings", "combo-settings");
    r.doubleRewardSettings =
        FromText<::DoubleRewardSettings>(texts, "doubleRewardSettings", "double-reward-settings");
    r.clutchAdSettings = FromText<::ClutchAdSettings>(texts, "clutchAdSettings", "clutch-ad-settings");
    r.dailyDealsSettings =
        FromText<::DailyDealsSettings>(texts, "dailyDealsSettings", "daily-deals-settings");
    r.randomRewardSettings =
        FromText<::RandomRewardSettings>(texts, "randomRewardSettings", "random-reward-settings");
    r.featureUnlockSettings =
        FromText<::FeatureUnlockSettings>(texts, "featureUnlockSettings", "feature-unlock-settings");
    r.limitedTimeBundleSettings = FromText<::LimitedTimeBundleSettings>(texts, "limitedTImeBundleSettings",
                                                                        "limited-time-bundle-settings");
    r.walletsManagerSettings =
        FromText<::WalletsManagerSettings>(texts, "walletsManagerSettings", "wallets-manager-settings");
    r.rateUsSettings = FromText<::RateUsSettings>(texts, "rateUsSettings", "rate-us-settings");
    r.localNotificationPopupSettings = FromText<::LocalNotificationPopupSettings>(
        texts, "localNotificationPopupSettings", "local-notification-popup-settings");
    r.stageInterstitialAdSettings = FromText<::StageInterstitialAdSettings>(
        texts, "stageInterstitialAdSettings", "stage-interstitial-ad-settings");
    // Ownership moves first, which leaves the registry's address unchanged. Publishing comes last,
    // after every member is set, so no reader can meet a half-filled registry.
    owned = std::move(registry);
    published.store(owned.get(), std::memory_order_release);
}

void RemoteSettings::LoadIsLocalRemoteSettings() {
    isLocalRemoteSettings.store(GetIsLocalRemoteSettings());
}

// An unset preference reads as 0 and so gives false; a stored 2 would give false as well.
bool RemoteSettings::GetIsLocalRemoteSettings() {
    return Engine::PlayerPrefs::GetInt(PREFS_KEY, 0) == 1;
}

// Reloading first makes repeated toggles alternate. With 1 stored, the first call sets the flag to
// true and stores 0; the second loads that 0, sets the flag to false and stores 1. Without the
// reload both calls would negate the same old flag and store the same number.
void RemoteSettings::ToggleIsLocalRemoteSettings() {
    LoadIsLocalRemoteSettings();
    SetLocalRemoteSettings(!isLocalRemoteSettings.load());
}

// Writes the 1 or 0 that `GetIsLocalRemoteSettings` compares with 1, and leaves the in-memory flag
// alone.
void RemoteSettings::SetLocalRemoteSettings(bool value) {
    Engine::PlayerPrefs::SetInt(PREFS_KEY, value ? 1 : 0);
}

bool RemoteSettings::IsLocalRemoteSettings() {
    return isLocalRemoteSettings.load();
}

const std::map<std::string, std::string>& RemoteSettings::Defaults() {
    static const std::map<std::string, std::string> defaults;
    return defaults;
}

// Loads the pointer once, so the null check and the use refer to the same registry.
const std::vector<RemoteConfigObject<RemoteConfigMetadata>*>& RemoteSettings::RemoteMetadata() {
    Registry* registry = published.load(std::memory_order_acquire);
    return registry != nullptr ? registry->metadata : NoMetadata();
}

// Withdraws the pointer before freeing the registry, so later lookups get null. Pointers and
// references obtained earlier dangle after this, so nothing may still be using them. The stored
// preference is left as it is.
void RemoteSettings::ResetForTests() {
    published.store(nullptr, std::memory_order_release);
    owned.reset();
    initialized.store(false);
    isLocalRemoteSettings.store(false);
}

// clang-format off
RemoteConfigObject<Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>>* RemoteSettings::IAPSettings() { return Get(&Registry::iapSettings); }
// The accessors return the same address for as long as the registry lives, since a refresh swaps
// the value inside the object. A caller may keep the pointer, but should call `Value()` again to
// see newer settings.
RemoteConfigObject<::CatalogSettings>* RemoteSettings::CatalogSettings() { return Get(&Registry::catalogSettings); }
RemoteConfigObject<::DeveloperSettings>* RemoteSettings::DeveloperSettings() { return Get(&Registry::developerSettings); }
RemoteConfigObject<::AchievementSettings>* RemoteSettings::AchievementSettings() { return Get(&Registry::achievementSettings); }
RemoteConfigObject<::AppTrackingTransparencySettings>* RemoteSettings::AppTrackingTransparencySettings() { return Get(&Registry::appTrackingTransparencySettings); }
RemoteConfigObject<::GameBalanceSettings>* RemoteSettings::GameBalance() { return Get(&Registry::gameBalance); }
RemoteConfigObject<::WavesBalanceSettings>* RemoteSettings::WavesBalance() { return Get(&Registry::wavesBalance); }
RemoteConfigObject<::QuestManagerSettings>* RemoteSettings::QuestSettings() { return Get(&Registry::questSettings); }
RemoteConfigObject<::StageManagerSettings>* RemoteSettings::StageSettings() { return Get(&Registry::stageSettings); }
RemoteConfigObject<::GameSpeedSettings>* RemoteSettings::GameSpeedSettings() { return Get(&Registry::gameSpeedSettings); }
RemoteConfigObject<::RestaurantManagerSettings>* RemoteSettings::RestaurantManagerSettings() { return Get(&Registry::restaurantManagerSettings); }
RemoteConfigObject<::EnergySettings>* RemoteSettings::EnergySettings() { return Get(&Registry::energySettings); }
RemoteConfigObject<::TutorialSettings>* RemoteSettings::TutorialSettings() { return Get(&Registry::tutorialSettings); }
RemoteConfigObject<::HelperIndicatorSettings>* RemoteSettings::HelperIndicatorSettings() { return Get(&Registry::helperIndicatorSettings); }
RemoteConfigObject<::FastServiceSettings>* RemoteSettings::FastServiceSettings() { return Get(&Registry::fastServiceSettings); }
RemoteConfigObject<::CompanionSettings>* RemoteSettings::CompanionSettings() { return Get(&Registry::companionSettings); }
RemoteConfigObject<::ComboSettings>* RemoteSettings::ComboSettings() { return Get(&Registry::comboSettings); }
RemoteConfigObject<::DoubleRewardSettings>* RemoteSettings::DoubleRewardSettings() { return Get(&Registry::doubleRewardSettings); }
RemoteConfigObject<::ClutchAdSettings>* RemoteSettings::ClutchAdSettings() { return Get(&Registry::clutchAdSettings); }
RemoteConfigObject<::DailyDealsSettings>* RemoteSettings::DailyDealsSettings() { return Get(&Registry::dailyDealsSettings); }
RemoteConfigObject<::RandomRewardSettings>* RemoteSettings::RandomRewardSettings() { return Get(&Registry::randomRewardSettings); }
RemoteConfigObject<::FeatureUnlockSettings>* RemoteSettings::FeatureUnlockSettings() { return Get(&Registry::featureUnlockSettings); }
RemoteConfigObject<::LimitedTimeBundleSettings>* RemoteSettings::LimitedTimeBundleSettings() { return Get(&Registry::limitedTimeBundleSettings); }
RemoteConfigObject<::WalletsManagerSettings>* RemoteSettings::WalletsManagerSettings() { return Get(&Registry::walletsManagerSettings); }
RemoteConfigObject<::RateUsSettings>* RemoteSettings::RateUsSettings() { return Get(&Registry::rateUsSettings); }
RemoteConfigObject<::LocalNotificationPopupSettings>* RemoteSettings::LocalNotificationPopupSettings() { return Get(&Registry::localNotificationPopupSettings); }
RemoteConfigObject<::StageInterstitialAdSettings>* RemoteSettings::StageInterstitialAdSettings() { return Get(&Registry::stageInterstitialAdSettings); }
// clang-format on

}  // namespace Quorvane::RemoteConfig
