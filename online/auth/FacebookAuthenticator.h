#pragma once

#include <string>
#include <vector>

#include "online/auth/IAuthenticator.h"
#include "platform/social/FacebookSim.h"

/// The authenticator over Facebook login; it asks for the friend list at login.
class FacebookAuthenticator final : public IAuthenticator {
public:
    explicit FacebookAuthenticator(Platform::Social::FacebookSim& sdk) : sdk(sdk) {}

    /// The read permissions asked at login.
    const std::vector<std::string> Permissions{Platform::Social::FacebookSim::FriendsPermission};

    bool Authenticated() const override { return sdk.IsLoggedIn(); }
    ::SocialPlatform SocialPlatform() const override { return ::SocialPlatform::Facebook; }
    /// Logs in with the read permissions; a cancelled or failed login is a response, never a fault.
    Engine::Task<AuthenticationResponse> SignInAsync() override;
    Engine::Task<AuthenticationResponse> ForceSignInAsync() override { return SignInAsync(); }
    /// The identity service's credential for the current access token; none while logged out.
    Engine::Task<std::optional<FirebaseAuthToken>> GetAuthTokenAsync() override;
    void SignOut() override { sdk.LogOut(); }
    const char* TypeName() const override { return "FacebookAuthenticator"; }
    /// The SDK's login, completed with its result wherever its callback comes.
    Engine::Task<Platform::Social::FacebookSim::LoginResult> LoginWithReadPermissions();

private:
    Platform::Social::FacebookSim& sdk;
};
