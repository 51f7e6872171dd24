#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "app/session/GameSession.h"
#include "app/startup/ApplicationState.h"
#include "common/connection/ConnectionVerifier.h"
#include "common/shell/IApplicationPauseNotifier.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "monetization/ads/network/IAdManager.h"
#include "monetization/consent/AppTrackingTransparencyManager.h"
#include "online/analytics/AnalyticsCrashHandler.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/analytics/CrashlyticsManager.h"
#include "online/analytics/FacebookManager.h"
#include "online/analytics/GAManager.h"
#include "online/attribution/SingularManager.h"
#include "online/attribution/TenjinManager.h"
#include "online/auth/AuthState.h"
#include "online/auth/SocialAchievementReporter.h"
#include "online/cloud/FirebaseManager.h"
#include "online/cloud/User.h"
#include "persistence/Persistence.h"
#include "platform/ads/AdNetworkSim.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/auth/PlayGamesSim.h"
#include "platform/consent/TrackingAuthorizationSim.h"
#include "platform/firebase/FirebaseSim.h"
#include "platform/social/FacebookSim.h"
#include "platform/store/LocalStore.h"
#include "platform/store/ReceiptValidationBackend.h"
#include "settings/options/GameSettingsModel.h"

namespace Engine {
class Component;
}
class ApplicationPauseNotifier;

/// The root of the process: it owns the services that live as long as the process, starts the one
/// game session, and reacts to pause, quit and reload. Its static members are the process-wide
/// service locator.
class ApplicationSession {
public:
    /// The start hook: runs once per process before the first scene loads. Throws when the start cannot
    /// go on: the canvas sorting-order settings cannot be read, or the save key setting is unusable.
    static void OnAppLaunch();
    /// Builds the process services once per process; always completes. A failure is logged and stops the
    /// start: the application quits with the error (Engine::Application::QuitWithError).
    static Engine::Task<> Initialize();
    /// Creates and initialises the one game session; a second one while one exists is refused.
    static Engine::Task<> InitializeGame();
    /// Reloads with the save in memory written over the file first.
    static void Reload();
    /// Reloads after writing the given save text over the file, or deleting the save when empty.
    /// Callable from any thread.
    static void ReloadWithNewSave(
        std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>> gameSaveFile);

    static CrashlyticsManager* Crashlytics() { return crashlytics.get(); }
    static Engine::Component* AudioListener() { return audioListener; }
    static IPersistence* Persistence() { return persistence.get(); }
    static const SemanticVersion& Version() { return version; }
    static AnalyticsManager* Analytics() { return analyticsManager.get(); }
    /// The local recorders the analytics facade reports to, one per analytics service.
    struct AnalyticsRecorders {
        std::shared_ptr<Platform::Analytics::AnalyticsRecorder> Firebase;
        std::shared_ptr<Platform::Analytics::AnalyticsRecorder> EngineAnalytics;
        std::shared_ptr<Platform::Analytics::AnalyticsRecorder> Facebook;
        std::shared_ptr<Platform::Analytics::AnalyticsRecorder> Singular;
        std::shared_ptr<Platform::Analytics::AnalyticsRecorder> GameAnalytics;
    };
    static const AnalyticsRecorders& AnalyticsSinks() { return analyticsRecorders; }
    static const std::string& BuildNumber() { return buildNumber; }
    static IApplicationPauseNotifier* PauseNotifier();
    static GameSettingsModel* Settings() { return settings.get(); }
    static IFirebaseManager* Firebase() { return firebase.get(); }
    static IConnectionVerifier* GetConnectionVerifier() { return connectionVerifier.get(); }
    static Quorvane::ATT::AppTrackingTransparencyManager* AppTrackingTransparency() {
        return attManager.get();
    }
    /// The system's tracking-authorization request, played from its script.
    static Platform::Consent::TrackingAuthorizationSim* TrackingAuthorization() {
        return trackingAuthorization.get();
    }
    static ::User* GetUser() { return user.get(); }
    /// The platform achievement reporter the achievements manager takes.
    static SocialAchievementReporter* GetAchievementReporter() { return achievementReporter.get(); }
    static GAManager* GameAnalyticsManager() { return gaManager.get(); }
    static IAdManager* AdManager() { return adManager.get(); }
    /// The local ad network the ads come from.
    static Platform::Ads::AdNetworkSim* AdNetwork() { return adNetwork.get(); }
    /// The local app store the purchases go to, and the receipt check behind its cloud function.
    static Platform::Store::LocalStore* Store() { return store.get(); }
    static Platform::Store::ReceiptValidationBackend* ReceiptBackend() { return receiptBackend.get(); }
    static Quorvane::Singular::SingularManager* Singular() { return singularManager.get(); }
    static ::FacebookManager* Facebook() { return facebookManager.get(); }
    /// The local Firebase platform and Facebook SDK the hub and the Facebook manager run over.
    static Platform::Firebase::FirebaseSim* FirebasePlatform() { return firebaseSim.get(); }
    static Platform::Social::FacebookSim* FacebookPlatform() { return facebookSim.get(); }
    /// The device platform's game service (sign-in and achievements).
    static Platform::Auth::PlayGamesSim* PlayGamesPlatform() { return playGamesSim.get(); }
    /// Never set: readers test for it.
    static TenjinManager* Tenjin() { return nullptr; }
    static ::GameSession* GetGameSession() { return gameSession.get(); }
    static bool IsQuitting() { return isQuitting; }

    /// Raised once per reload, after the save has been reloaded and before "Loading" loads again.
    static Engine::Event<>& OnReload() { return onReload; }
    /// Raised on every pause (true) and resume (false), after the save flush has started.
    static Engine::Event<bool>& OnPause() { return onPause; }

    /// Why the save flush started by the quit failed; empty when it succeeded or no quit flushed.
    static std::string QuitSaveError();
    /// After the quit path, with the frames stopped: runs the work still under way (workers, the
    /// services' threads, the main thread's queue) by hand until none is left, so every routine and task
    /// started before the quit ends while what it uses still exists.
    static void FinishPendingWork();
    /// Destroys the session and every service, newest first, while the rest of the process still
    /// exists; the executable calls it after the quit path, so nothing is left to static destruction.
    static void Release();

    /// Forgets every service and handler (tests that start a fresh process).
    static void ResetForTests();

private:
    static Engine::Task<> InitializeComponents();
    static void InitializeAudioListener();
    static void SetCrashlyticsBaseMetadata();
    static void CreateAnalyticsManager();
    static void HandlePause(bool paused);
    static void HandleQuit();
    static void HandleAuthStateChange(AuthState state);
    static Engine::Task<> ReloadOnMainThread(
        std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>> file);
    static Engine::Task<> ReplaceSaveOnWorker(
        std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>> file);
    static Engine::Task<> InitializeRemoteSettingsOnWorker();
    /// Forgets the session as the current one, then destroys it.
    static void ReleaseGameSession();
    /// Lets the user's running sign-ins and cloud transfers finish before what they use is destroyed.
    static void SettleOnlineWork();
    /// One round of the work beside the frames, then the main thread's queue; whether the queue held any.
    static bool RunPendingWorkOnce();

    static inline std::unique_ptr<CrashlyticsManager> crashlytics;
    static inline Engine::Component* audioListener = nullptr;
    static inline std::unique_ptr<::Persistence> persistence;
    static inline SemanticVersion version;
    static inline AnalyticsRecorders analyticsRecorders;
    static inline std::unique_ptr<AnalyticsManager> analyticsManager;
    static inline std::string buildNumber;
    static inline ApplicationPauseNotifier* pauseNotifier = nullptr;
    static inline std::unique_ptr<GameSettingsModel> settings;
    static inline std::unique_ptr<Platform::Firebase::FirebaseSim> firebaseSim;
    static inline std::unique_ptr<IFirebaseManager> firebase;
    /// The hub as threads other than the main one read it (the crash handler, reports off the main thread).
    static inline std::atomic<IFirebaseManager*> sharedFirebase{nullptr};
    static inline std::unique_ptr<Platform::Social::FacebookSim> facebookSim;
    static inline std::unique_ptr<AnalyticsCrashHandler> crashHandler;
    static inline Engine::EventToken platformClock = 0;
    static inline std::unique_ptr<IConnectionVerifier> connectionVerifier;
    static inline std::unique_ptr<Platform::Consent::TrackingAuthorizationSim> trackingAuthorization;
    static inline std::unique_ptr<Quorvane::ATT::AppTrackingTransparencyManager> attManager;
    static inline std::unique_ptr<Platform::Auth::PlayGamesSim> playGamesSim;
    static inline std::unique_ptr<::User> user;
    static inline std::unique_ptr<SocialAchievementReporter> achievementReporter;
    static inline std::unique_ptr<GAManager> gaManager;
    static inline std::unique_ptr<Platform::Ads::AdNetworkSim> adNetwork;
    static inline Engine::EventToken adNetworkClock = 0;
    static inline std::unique_ptr<Platform::Store::LocalStore> store;
    static inline std::unique_ptr<Platform::Store::ReceiptValidationBackend> receiptBackend;
    static inline Engine::EventToken storeClock = 0;
    static inline std::unique_ptr<IAdManager> adManager;
    static inline std::unique_ptr<Quorvane::Singular::SingularManager> singularManager;
    static inline std::unique_ptr<::FacebookManager> facebookManager;
    static inline std::unique_ptr<::GameSession> gameSession;
    static inline const ApplicationState applicationState{};
    static inline bool isQuitting = false;
    static inline Engine::Task<> quitFlush;
    static inline bool exceptionHookInstalled = false;
    static inline Engine::Event<> onReload;
    static inline Engine::Event<bool> onPause;
};
