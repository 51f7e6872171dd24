#pragma once

#include <optional>

#include "engine/core/Task.h"
#include "online/auth/AuthenticationResponse.h"
#include "online/auth/FirebaseAuthToken.h"
#include "online/auth/SocialPlatform.h"

/// An adapter over one social SDK.
class IAuthenticator {
public:
    virtual ~IAuthenticator() = default;
    /// The SDK reports a signed-in account.
    virtual bool Authenticated() const = 0;
    virtual ::SocialPlatform SocialPlatform() const = 0;
    /// A sign-in that may show the SDK's sign-in screen once.
    virtual Engine::Task<AuthenticationResponse> SignInAsync() = 0;
    /// A sign-in that may always show it.
    virtual Engine::Task<AuthenticationResponse> ForceSignInAsync() = 0;
    /// The credential with which the cloud session can sign this account in (none when there is none).
    virtual Engine::Task<std::optional<FirebaseAuthToken>> GetAuthTokenAsync() = 0;
    virtual void SignOut() = 0;
    /// The adapter's type name, as the sign-in warnings write it.
    virtual const char* TypeName() const = 0;
};
