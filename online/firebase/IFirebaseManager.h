#pragma once

#include "common/analytics/DependencyStatus.h"
#include "engine/core/Event.h"
#include "online/auth/FirebaseAuthHandler.h"
#include "online/notifications/IPushNotificationManager.h"
#include "platform/remote_config/IFirebaseManager.h"

namespace Quorvane::RemoteConfig {
class RemoteConfigManager;
}
class FirebaseCrashlytics;
class FirebaseFunctions;

/// The cloud hub of the process: it owns one object per cloud service the game uses, runs the
/// platform's dependency check once, and tells through `Available` whether the services may be used.
class IFirebaseManager : public Platform::Firebase::IFirebaseManager {
public:
    /// Starts the dependency check and returns at once.
    virtual void InitializeFirebase() = 0;
    /// True while the dependency check runs.
    virtual bool IsCheckingDependencies() const = 0;
    /// The last result of the check: `UnavailableOther` until it ends, `UnavailableDisabled` after
    /// disposal.
    virtual DependencyStatus GetDependencyStatus() const = 0;
    /// Raised once, on the main thread, when the check has finished.
    virtual Engine::Event<DependencyStatus>& OnFirebaseDependenciesResult() = 0;
    /// The remote-settings manager, created with the hub.
    virtual Quorvane::RemoteConfig::RemoteConfigManager& RemoteConfig() = 0;
    /// The cloud sign-in session.
    virtual FirebaseAuthHandler& Auth() = 0;
    /// The crash reporter of the hub.
    virtual FirebaseCrashlytics& Crashlytics() = 0;
    /// The callable functions.
    virtual FirebaseFunctions& Functions() = 0;
    /// The push messages.
    virtual IPushNotificationManager& Notifications() = 0;
    /// Stops the services; later calls do nothing.
    virtual void Dispose() = 0;
};
