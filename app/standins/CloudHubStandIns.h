#pragma once

// Stand-ins for the cloud hub and the signed-in user: the hub serves the remote settings from a local
// simulator over the data folder; the user never signs in. Each records its making in the start-up
// journal.

#include <memory>
#include <string>

#include "app/options/IGameSettingsModel.h"
#include "engine/core/Event.h"
#include "online/AuthState.h"
#include "online/DependencyStatus.h"
#include "online/FirebaseAuthHandler.h"
#include "online/FirebasePushNotification.h"
#include "online/IFirebaseManager.h"
#include "online/IPushNotificationManager.h"
#include "online/UserAuthHandler.h"
#include "persistence/remote_config/RemoteConfigManager.h"
#include "platform/notifications/PushSim.h"
#include "platform/remote_config/FirebaseManagerSim.h"
#include "platform/remote_config/RemoteConfigSim.h"

class UniqueCoroutine;

/// The cloud hub, as far as remote settings, push messages and the session need it: the remote-config
/// service (a local stand-in over the data folder) and its one manager, and the push handler over the
/// local messaging service.
class FirebaseManager final : public IFirebaseManager {
public:
    FirebaseManager();
    ~FirebaseManager() override;
    bool Available() const override { return hub.Available(); }
    /// Marks the services available, fetches remote values and fetches again every hour of real time.
    void InitializeFirebase() override;
    Quorvane::RemoteConfig::RemoteConfigManager& RemoteConfig() override { return *remoteConfig; }
    FirebaseAuthHandler& Auth() override { return auth; }
    IPushNotificationManager& Notifications() override { return *notifications; }
    void Dispose() override;
    /// Raised with the dependency check's answer.
    Engine::Event<DependencyStatus>& OnFirebaseDependenciesResult() { return dependenciesResult; }
    /// The local messaging service the push handler listens to.
    Platform::Notifications::PushSim& Messaging() { return *messaging; }

private:
    FirebaseAuthHandler auth;
    Engine::Event<DependencyStatus> dependenciesResult;
    Platform::Firebase::FirebaseManagerSim hub{false};
    std::unique_ptr<Platform::Firebase::RemoteConfigSim> service;
    std::unique_ptr<Quorvane::RemoteConfig::RemoteConfigManager> remoteConfig;
    std::unique_ptr<Platform::Notifications::PushSim> messaging;
    std::unique_ptr<FirebasePushNotification> notifications;
    std::unique_ptr<UniqueCoroutine> timer;
    bool disposed = false;
};

class User {
public:
    explicit User(IGameSettingsModel* settings);
    Engine::Event<AuthState>& OnFirebaseAuthStateChange() { return authStateChange; }
    std::string FirebaseId() const { return {}; }
    /// The signed-in user's id, else the device's unique identifier.
    const std::string& UserId() const { return userId; }
    UserAuthHandler& AuthHandler() { return authHandler; }
    void Dispose();

private:
    UserAuthHandler authHandler;
    Engine::Event<AuthState> authStateChange;
    std::string userId;
};
