#pragma once

// A platform sign-in whose state the test sets; it signs nothing in by itself.

#include <optional>

#include "online/auth/ISocialAuthProvider.h"

namespace Testing {

class SocialAuthProviderDouble final : public ISocialAuthProvider {
public:
    Engine::Event<AuthState>& OnStateChange() override { return change; }
    ::SocialPlatform SocialPlatform() const override { return ::SocialPlatform::PlayGames; }
    AuthState State() const override { return state; }
    bool Authenticated() const override { return state == AuthState::Connected; }
    bool AutoSignIn() const override { return true; }
    Engine::Task<std::optional<FirebaseAuthToken>> GetAuthTokenAsync() override {
        return Engine::Task<std::optional<FirebaseAuthToken>>::FromResult(std::nullopt);
    }
    Engine::Task<bool> SignIn(bool, bool) override { return Engine::Task<bool>::FromResult(false); }
    void SignOut(bool) override {}
    /// Sets the state and raises OnStateChange.
    void Set(AuthState value) {
        state = value;
        change.Invoke(value);
    }

    AuthState state = AuthState::Disconnected;
    Engine::Event<AuthState> change;
};

}  // namespace Testing
