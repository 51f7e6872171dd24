#pragma once

// Stand-in for the accounts the settings screen shows, until the cloud sign-in and the platform game
// service reach it: the cloud account's state and id come from the process's user, the platform
// sign-in is never authenticated and its achievements screen is journalled.

#include "settings/screen/ISettingsAccount.h"

namespace StandIns {

class SettingsAccount final : public ISettingsAccount {
public:
    SettingsAccount();
    ~SettingsAccount() override;
    /// Connected while the user has a cloud id, else Disconnected.
    AuthState State() const override;
    std::string FirebaseId() const override;
    Engine::Event<AuthState>& OnAuthStateChange() override { return authStateChange; }
    bool PlatformAuthenticated() const override { return false; }
    Engine::Event<AuthState>& OnPlatformStateChange() override { return platformStateChange; }
    void ShowAchievements() override;

private:
    Engine::Event<AuthState> authStateChange;
    Engine::Event<AuthState> platformStateChange;
    Engine::EventToken userToken = 0;
};

}  // namespace StandIns
