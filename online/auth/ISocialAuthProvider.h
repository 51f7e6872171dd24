#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "online/auth/AuthState.h"
#include "online/auth/FirebaseAuthToken.h"
#include "online/auth/SocialPlatform.h"

/// A social sign-in handler as the rest of the game sees it.
class ISocialAuthProvider {
public:
    virtual ~ISocialAuthProvider() = default;
    /// Raised (on the main thread) when the state changes.
    virtual Engine::Event<AuthState>& OnStateChange() = 0;
    virtual ::SocialPlatform SocialPlatform() const = 0;
    /// The state, repaired against the SDK: an account the SDK holds reads as Connected.
    virtual AuthState State() const = 0;
    /// The state is Connected.
    virtual bool Authenticated() const = 0;
    /// Whether the account signs in by itself.
    virtual bool AutoSignIn() const = 0;
    virtual Engine::Task<std::optional<FirebaseAuthToken>> GetAuthTokenAsync() = 0;
    /// Signs in; userRequested turns AutoSignIn on and skips the connection test.
    virtual Engine::Task<bool> SignIn(bool userRequested, bool forceSignIn) = 0;
    /// Signs out (fire and forget); userRequested turns AutoSignIn off.
    virtual void SignOut(bool userRequested) = 0;
};
