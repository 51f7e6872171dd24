#pragma once

#include <functional>

#include "online/auth/IFirebaseAuthStateProvider.h"
#include "online/auth/ISocialAuthProvider.h"
#include "settings/screen/ISettingsAccount.h"

/// The accounts the settings screen shows: the cloud session's state and user id, and the device
/// platform's game-service sign-in, whose achievements screen the platform opens.
class SettingsAccount final : public ISettingsAccount {
public:
    /// `showAchievements` opens the platform's achievements screen and says whether it did. All must outlive
    /// the account.
    SettingsAccount(IFirebaseAuthStateProvider& cloud, ISocialAuthProvider& platform,
                    std::function<bool()> showAchievements)
        : cloud(cloud), platform(platform), showAchievements(std::move(showAchievements)) {}

    AuthState State() const override { return cloud.State(); }
    std::string FirebaseId() const override { return cloud.FirebaseId(); }
    Engine::Event<AuthState>& OnAuthStateChange() override { return cloud.OnAuthStateChange(); }
    bool PlatformAuthenticated() const override { return platform.Authenticated(); }
    Engine::Event<AuthState>& OnPlatformStateChange() override { return platform.OnStateChange(); }
    void SignInPlatform() override { (void)platform.SignIn(true, false); }
    bool ShowAchievements() override { return showAchievements && showAchievements(); }

private:
    IFirebaseAuthStateProvider& cloud;
    ISocialAuthProvider& platform;
    std::function<bool()> showAchievements;
};
