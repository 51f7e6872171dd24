#pragma once

#include "online/FirebaseAuthHandler.h"
#include "online/IPushNotificationManager.h"
#include "platform/remote_config/IFirebaseManager.h"

namespace Quorvane::RemoteConfig {
class RemoteConfigManager;
}

/// The cloud hub of the process: it owns one object per cloud service the game uses, and tells through
/// `Available` whether they may be used.
class IFirebaseManager : public Platform::Firebase::IFirebaseManager {
public:
    /// Starts the services: marks them available, fetches the remote settings and keeps them fresh.
    virtual void InitializeFirebase() = 0;
    /// The remote-settings manager, created with the hub.
    virtual Quorvane::RemoteConfig::RemoteConfigManager& RemoteConfig() = 0;
    /// The cloud sign-in session.
    virtual FirebaseAuthHandler& Auth() = 0;
    /// The push messages.
    virtual IPushNotificationManager& Notifications() = 0;
    /// Stops the services; later calls do nothing.
    virtual void Dispose() = 0;
};
