#pragma once

#include "common/options/IGameSettingsModel.h"
#include "online/auth/BaseSocialAuthHandler.h"
#include "persistence/records/GameSettingsData.h"

/// The device platform's game-services sign-in; it signs in by itself while the player option
/// PlatformAutoLogin is on, and follows that option: on signs in, off signs out.
class DevicePlatformAuthHandler final : public BaseSocialAuthHandler {
public:
    DevicePlatformAuthHandler(IGameSettingsModel& settings, std::unique_ptr<IAuthenticator> authenticator,
                              Services services);
    ~DevicePlatformAuthHandler() override;

    bool AutoSignIn() const override { return settings.PlatformAutoLogin(); }
    const char* TypeName() const override { return "DevicePlatformAuthHandler"; }
    /// The default of the option PlatformAutoLogin.
    static bool GetFirstAutoLoginBehavior() { return FirstPlatformAutoLoginBehavior; }

protected:
    void SetAutoSignIn(bool value) override;

private:
    void OnPlatformAutoLoginChange(bool state);

    IGameSettingsModel& settings;
    Engine::EventToken optionToken = 0;
};
