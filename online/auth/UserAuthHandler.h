#pragma once

#include <atomic>
#include <memory>

#include "common/options/IGameSettingsModel.h"
#include "engine/core/Event.h"
#include "foundation/threading/PendingWork.h"
#include "online/auth/DevicePlatformAuthHandler.h"
#include "online/auth/FacebookAuthHandler.h"
#include "platform/auth/PlayGamesSim.h"

class ICoroutineRunner;
class UniqueCoroutine;

/// The user's social sign-ins: the device platform's (the one the game relies on) and, given the SDK, a
/// Facebook one. It starts the automatic sign-in once the cloud check has finished, retries every 60 s
/// and whenever the connection comes back, and then links the cloud session to the signed-in account.
class UserAuthHandler {
public:
    /// What the handlers use besides the SDKs.
    struct Services {
        BaseSocialAuthHandler::Services social;
        /// The connection watcher's event (true when back online); may be null.
        Engine::Event<bool>* connectionStatusChanged = nullptr;
        /// Hosts the keep-alive routine; null is the global host.
        ICoroutineRunner* runner = nullptr;
        /// The Facebook SDK; null leaves the Facebook sign-in out.
        Platform::Social::FacebookSim* facebook = nullptr;
        /// How long a Facebook sign-in waits for its SDK.
        FacebookAuthHandler::SdkWait facebookWait;
    };

    UserAuthHandler(IGameSettingsModel& settings, Platform::Auth::PlayGamesSim& playGames, Services services);
    ~UserAuthHandler();
    UserAuthHandler(const UserAuthHandler&) = delete;
    UserAuthHandler& operator=(const UserAuthHandler&) = delete;

    DevicePlatformAuthHandler& PlatformAuth() { return *platformAuth; }
    /// The device platform's game service the platform sign-in goes through (its achievements screen).
    Platform::Auth::PlayGamesSim& PlayGames() { return playGames; }
    /// The Facebook sign-in; null without its SDK. No screen of the game starts one.
    FacebookAuthHandler* FacebookAuth() const { return facebookAuth.get(); }
    /// Whether any sign-in is set to sign in by itself (Facebook's never is).
    bool AnyAutoSignIn() const { return platformAuth->AutoSignIn(); }
    /// Starts the automatic sign-in, the keep-alive and the connection watch (once).
    void HandleAutoSignIn();
    void OnConnectionStatusChanged(bool status);
    /// Signs the platform in again when it should be, then offers the cloud session the signed-in account.
    void RestoreConnection();
    void SignOutFromAll(bool userRequested);
    /// Refuses new sign-ins and jobs; the owner then waits for Idle before it destroys the handler.
    void Close();
    /// Nothing this handler or its sign-ins started is still running.
    bool Idle() const {
        return pending.Idle() && platformAuth->Idle() && (!facebookAuth || facebookAuth->Idle());
    }

private:
    Services services;
    Platform::Auth::PlayGamesSim& playGames;
    std::unique_ptr<UniqueCoroutine> keepAliveRoutine;
    std::unique_ptr<FacebookAuthHandler> facebookAuth;
    std::unique_ptr<DevicePlatformAuthHandler> platformAuth;
    Engine::EventToken connectionToken = 0;
    bool started = false;
    std::atomic<bool> closing{false};
    Quorvane::Threading::PendingWork pending;
};
