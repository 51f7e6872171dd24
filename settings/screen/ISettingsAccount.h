#pragma once

#include <string>

#include "engine/core/Event.h"
#include "online/auth/AuthState.h"

/// The accounts as the settings screen shows them: the cloud account's state and id, and the platform
/// game service's sign-in with its achievements screen.
class ISettingsAccount {
public:
    virtual ~ISettingsAccount() = default;
    /// The cloud account's sign-in state.
    virtual AuthState State() const = 0;
    /// The cloud user id; empty while signed out.
    virtual std::string FirebaseId() const = 0;
    /// Raised on the main thread when the cloud account's state changes.
    virtual Engine::Event<AuthState>& OnAuthStateChange() = 0;
    /// The platform game service's handler is signed in.
    virtual bool PlatformAuthenticated() const = 0;
    /// Raised on the main thread when the platform sign-in's state changes.
    virtual Engine::Event<AuthState>& OnPlatformStateChange() = 0;
    /// Starts the platform sign-in the player asked for (its automatic sign-in already on).
    virtual void SignInPlatform() = 0;
    /// Opens the platform game service's achievements screen; false when the service refused (it
    /// holds no signed-in account).
    virtual bool ShowAchievements() = 0;
};
