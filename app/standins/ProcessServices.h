#pragma once

// Small stand-ins for the process services that later subsystems build (save file, player options,
// remote settings, analytics, the cloud hub, ads, attribution, sign-in). Each keeps only what the
// start-up sequence calls, and records that it was made, so the order can be seen and tested.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/journal/StartupJournal.h"
#include "app/options/IGameSettingsModel.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "monetization/AdsAnalyticsSettings.h"
#include "monetization/IAdManager.h"
#include "monetization/IAdProvider.h"
#include "monetization/IAppTrackingTransparencyAnalytics.h"
#include "monetization/ILocalAdsAnalytics.h"
#include "online/AuthState.h"
#include "online/FirebaseAuthHandler.h"
#include "online/IAnalyticsManager.h"
#include "online/IPushNotificationManager.h"
#include "online/UserAuthHandler.h"
#include "persistence/IPersistence.h"
#include "persistence/remote_config/RemoteConfigManager.h"
#include "platform/remote_config/FirebaseManagerSim.h"
#include "platform/remote_config/RemoteConfigSim.h"

class ICoroutineRunner;
class IConnectionVerifier;
namespace Quorvane::ATT {
class IPopupSoundEffect;
}

class CrashlyticsManager {
public:
    CrashlyticsManager();
    void SetMetadata(const std::string& key, const std::string& value);
    void SetUserId(const std::string& id);
    const std::map<std::string, std::string>& Metadata() const { return metadata; }

private:
    std::map<std::string, std::string> metadata;
};

class AnalyticsManager final : public IAnalyticsManager, public IAppTrackingTransparencyAnalytics {
public:
    explicit AnalyticsManager(IPersistence* persistence);
    void PlayTime() override;
    void Login() override;
    void OpenScreen(const std::string& current, const std::string& source) override;
    void CustomerPlaced(bool matched, int groupId) override;
    void TakeOrder(int groupId) override;
    void DishDelivered(int groupId) override;
    /// The stand-in keeps no play clock, so "total_in_app_time" is left out.
    void CustomerLeft(CustomerGroupState state, int groupSize) override;
    void RushMode(int stageId) override;
    int PlayTimeReports() const { return playTimeReports; }
    /// The screen events sent, oldest first: the event name and its source.
    const std::vector<std::pair<std::string, std::string>>& ScreenEvents() const { return screenEvents; }
    /// The stage ids of the "rush_mode" events sent, oldest first.
    const std::vector<int>& RushModeStages() const { return rushModeStages; }
    /// One event as it would be sent: its name and its parameters as texts.
    struct SentEvent {
        std::string name;
        std::map<std::string, std::string> parameters;
        bool operator==(const SentEvent&) const = default;
    };
    /// The floor's events sent, oldest first.
    const std::vector<SentEvent>& Events() const { return events; }

private:
    void Send(std::string name, std::map<std::string, std::string> parameters);

    IPersistence* persistence;
    int playTimeReports = 0;
    std::vector<std::pair<std::string, std::string>> screenEvents;
    std::vector<SentEvent> events;
    std::vector<int> rushModeStages;
};

/// The cloud hub, as far as remote settings and the session need it: the remote-config service (a local
/// stand-in over the data folder) and its one manager.
class FirebaseManager final : public Platform::Firebase::IFirebaseManager {
public:
    FirebaseManager();
    ~FirebaseManager() override;
    bool Available() const override { return hub.Available(); }
    /// Marks the services available, fetches remote values and fetches again every hour of real time.
    void InitializeFirebase();
    Quorvane::RemoteConfig::RemoteConfigManager& RemoteConfig() { return *remoteConfig; }
    FirebaseAuthHandler& Auth() { return auth; }
    IPushNotificationManager& Notifications() { return notifications; }
    void Dispose();

private:
    class PushNotifications final : public IPushNotificationManager {};
    FirebaseAuthHandler auth;
    PushNotifications notifications;
    Platform::Firebase::FirebaseManagerSim hub{false};
    std::unique_ptr<Platform::Firebase::RemoteConfigSim> service;
    std::unique_ptr<Quorvane::RemoteConfig::RemoteConfigManager> remoteConfig;
    std::unique_ptr<class UniqueCoroutine> timer;
    bool disposed = false;
};

/// The tracking-consent model; consent is always defined in this build.
class AppTrackingTransparencyModel {
public:
    /// Does nothing in this build.
    void Initialize() {}
    /// Always true in this build.
    bool IsConsentDefined() const { return true; }
};

class AppTrackingTransparencyManager {
public:
    AppTrackingTransparencyManager();
    AppTrackingTransparencyModel& Model() { return model; }
    /// Creates the lazy pre-prompt view and its controller.
    void InitializeView(Quorvane::ATT::IPopupSoundEffect& popupSoundEffect);
    void Dispose();

private:
    AppTrackingTransparencyModel model;
};

class AppTrackingTransparencyManagerFactory {
public:
    /// The tracking-consent manager over the remote consent settings; it creates its model.
    static std::unique_ptr<AppTrackingTransparencyManager> Create(
        IAppTrackingTransparencyAnalytics& analytics);
};

class User {
public:
    explicit User(IGameSettingsModel* settings);
    Engine::Event<AuthState>& OnFirebaseAuthStateChange() { return authStateChange; }
    std::string FirebaseId() const { return {}; }
    UserAuthHandler& AuthHandler() { return authHandler; }
    void Dispose();

private:
    UserAuthHandler authHandler;
    Engine::Event<AuthState> authStateChange;
};

class GAManager {
public:
    GAManager();
    void Initialize();
};

class AdMobProviderFactory {
public:
    /// The ad network's provider, retrying on the runner and waiting for the connection.
    static std::unique_ptr<IAdProvider> Create(ICoroutineRunner& runner,
                                               IConnectionVerifier& connectionVerifier,
                                               AppTrackingTransparencyModel& att);
};

class AdManagerFactory {
public:
    /// The ad manager over the provider; localAnalytics may be null.
    static std::unique_ptr<IAdManager> Create(ILocalAdsAnalytics* localAnalytics,
                                              IAnalyticsManager& remoteAnalytics,
                                              AdsAnalyticsSettings settings,
                                              AppTrackingTransparencyModel& att,
                                              std::unique_ptr<IAdProvider> adProvider);
};

class AdManagerStandIn final : public IAdManager {
public:
    explicit AdManagerStandIn(std::unique_ptr<IAdProvider> provider);
    ~AdManagerStandIn() override;
    Engine::Task<> Initialize() override;
    void UpdateLocalAnalyticsInstance(ILocalAdsAnalytics* localAnalytics) override;
    ILocalAdsAnalytics* LocalAnalytics() const { return localAnalytics; }

private:
    std::unique_ptr<IAdProvider> provider;
    ILocalAdsAnalytics* localAnalytics = nullptr;
};

class SingularManager {
public:
    /// Reports ad revenue of adRevenueNotifier once the consent is defined.
    SingularManager(AppTrackingTransparencyModel& att, IAnalyticsManager& analyticsManager,
                    IAdManager& adRevenueNotifier);
    /// Follows the ad revenue and starts the attribution SDK once consent is defined.
    void Initialize();
};

class FacebookManager {
public:
    FacebookManager();
    void Initialize();
};

/// The second attribution wrapper; nothing ever creates it.
class TenjinManager {};
