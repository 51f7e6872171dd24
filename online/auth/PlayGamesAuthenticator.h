#pragma once

#include "online/auth/IAuthenticator.h"
#include "platform/auth/PlayGamesSim.h"

/// The authenticator over Google Play Games.
class PlayGamesAuthenticator final : public IAuthenticator {
public:
    /// Play Games' interactivity values.
    enum class SignInInteractivity { NoPrompt = 0, CanPromptAlways = 1, CanPromptOnce = 2 };

    /// Configures the service to hand out server auth codes, without forcing a refresh token.
    explicit PlayGamesAuthenticator(Platform::Auth::PlayGamesSim& platform);

    bool Authenticated() const override { return platform.IsAuthenticated(); }
    ::SocialPlatform SocialPlatform() const override { return ::SocialPlatform::PlayGames; }
    Engine::Task<AuthenticationResponse> SignInAsync() override {
        return SignInAsync(SignInInteractivity::CanPromptOnce);
    }
    Engine::Task<AuthenticationResponse> ForceSignInAsync() override {
        return SignInAsync(SignInInteractivity::CanPromptAlways);
    }
    /// Starts the service's sign-in on the main thread; its callback completes the task wherever it comes.
    Engine::Task<AuthenticationResponse> SignInAsync(SignInInteractivity interactivity);
    /// Fails when the service reports a signed-in account but hands out no server auth code.
    Engine::Task<std::optional<FirebaseAuthToken>> GetAuthTokenAsync() override;
    void SignOut() override { platform.SignOut(); }
    const char* TypeName() const override { return "PlayGamesAuthenticator"; }

private:
    Platform::Auth::PlayGamesSim& platform;
};
