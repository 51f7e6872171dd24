/*
 * Keeps the game-services sign-in and the player option in step. A change of the option queues a
 * job that signs in or out, and a sign-in choice made by the base class is written back to the
 * option. The listener lives exactly as long as the handler.
 */
#include "online/auth/DevicePlatformAuthHandler.h"

#include "engine/core/Debug.h"
#include "foundation/threading/TaskRunner.h"

DevicePlatformAuthHandler::DevicePlatformAuthHandler(IGameSettingsModel& options,
                                                     std::unique_ptr<IAuthenticator> authenticator,
                                                     Services services)
    : BaseSocialAuthHandler(std::move(authenticator), std::move(services)), settings(options) {
    optionToken =
        settings.OnPlatformAutoLoginChange().Add([this](bool state) { OnPlatformAutoLoginChange(state); });
}

DevicePlatformAuthHandler::~DevicePlatformAuthHandler() {
    settings.OnPlatformAutoLoginChange().Remove(optionToken);
}

void DevicePlatformAuthHandler::SetAutoSignIn(bool value) {
    // The comparison keeps a change callback that carries the stored value from toggling the
    // option again.
    if (value != settings.PlatformAutoLogin())
        settings.TogglePlatformAutoLogin(value);
}

void DevicePlatformAuthHandler::OnPlatformAutoLoginChange(bool state) {
    SetAutoSignIn(state);
    if (Closing())
        return;
    try {
        // The token is taken before the job is queued, so Idle() stays false until the job has
        // run.
        Quorvane::Threading::TaskRunner::Instance().Post([this, state, token = BeginWork()] {
            if (state) {
                Engine::Task<bool> run = SignIn(true, false);
                run.OnCompleted([run] {
                    if (run.IsFaulted())
                        Engine::Debug::LogException(run.Exception());
                });
            } else {
                SignOut(true);
            }
        });
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}
