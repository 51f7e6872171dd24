#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "online/analytics/FirebaseUserPropertyManager.h"
#include "online/auth/FirebaseAuthHandler.h"
#include "online/firebase/FirebaseCloudStorage.h"
#include "online/firebase/FirebaseCrashlytics.h"
#include "online/firebase/FirebaseFunctions.h"
#include "online/firebase/IFirebaseManager.h"
#include "online/notifications/FirebasePushNotification.h"
#include "persistence/remote_config/RemoteConfigManager.h"
#include "platform/firebase/FirebaseSim.h"

class IAnalyticsManager;
class ICoroutineRunner;
class UniqueCoroutine;

/// The cloud hub of the process. It owns one object per cloud service, runs the platform's dependency
/// check once, tells the outcome through one event on the main thread, then switches analytics
/// collection on (when available) and keeps the remote settings fresh every hour, whatever the outcome.
class FirebaseManager final : public IFirebaseManager {
public:
    static constexpr float SECONDS_TO_UPDATE = 3600.0f;
    static constexpr std::chrono::minutes SessionTimeout{30};

    /// What the hub uses besides the platform.
    struct Services {
        /// The remote-settings manager's own services; its remote-config service is the platform's.
        Quorvane::RemoteConfig::RemoteConfigManager::Services remoteConfig;
        /// Receives a failed check; may be null.
        IAnalyticsManager* analytics = nullptr;
        /// Writes one crash-report metadata pair ("firebase_status"); may be unset.
        std::function<void(const std::string&, const std::string&)> setCrashMetadata;
        /// Runs an action on the main thread (at once when called there); unset runs it at once.
        std::function<void(std::function<void()>)> schedule;
        /// Hosts the hourly refresh; unset is the global routine host.
        ICoroutineRunner* runner = nullptr;
        /// Gives the session's play counters to the user properties.
        std::function<const Analytics*()> counters;
    };

    /// Creates the service objects over the platform; starts nothing. The platform must outlive the hub.
    FirebaseManager(Platform::Firebase::FirebaseSim& platform, Services services);
    ~FirebaseManager() override;

    void InitializeFirebase() override;
    bool Available() const override { return status.load() == DependencyStatus::Available; }
    bool IsCheckingDependencies() const override { return checking.load(); }
    DependencyStatus GetDependencyStatus() const override { return status.load(); }
    Engine::Event<DependencyStatus>& OnFirebaseDependenciesResult() override { return dependenciesResult; }
    Quorvane::RemoteConfig::RemoteConfigManager& RemoteConfig() override { return *remoteConfig; }
    FirebaseAuthHandler& Auth() override { return auth; }
    FirebaseCrashlytics& Crashlytics() override { return crashlytics; }
    /// The cloud storage client.
    FirebaseCloudStorage& Storage() { return storage; }
    FirebaseFunctions& Functions() override { return functions; }
    IPushNotificationManager& Notifications() override { return *notifications; }
    /// The messaging service the push handler listens to.
    Platform::Notifications::PushSim& Messaging() { return platform.Messaging(); }
    FirebaseUserPropertyManager& UserPropertyManager() { return userProperties; }
    /// The checked app; none until a check has succeeded.
    Platform::Firebase::FirebaseSim* App() const { return app.load(); }
    void Dispose() override;

private:
    struct Alive {};
    void OnCheckEnded(DependencyStatus result, std::exception_ptr failure);
    void Initialize();

    Platform::Firebase::FirebaseSim& platform;
    Services services;
    std::unique_ptr<UniqueCoroutine> timerRoutine;
    FirebaseUserPropertyManager userProperties;
    FirebaseFunctions functions;
    FirebaseAuthHandler auth;
    FirebaseCloudStorage storage;
    FirebaseCrashlytics crashlytics;
    std::unique_ptr<FirebasePushNotification> notifications;
    std::unique_ptr<Quorvane::RemoteConfig::RemoteConfigManager> remoteConfig;
    Engine::Event<DependencyStatus> dependenciesResult;
    std::atomic<DependencyStatus> status{DependencyStatus::UnavailableOther};
    std::atomic<bool> checking{false};
    std::atomic<Platform::Firebase::FirebaseSim*> app{nullptr};
    /// Read by the check's continuation, which may come after the hub is gone.
    std::shared_ptr<Alive> alive = std::make_shared<Alive>();
    bool disposed = false;
};
