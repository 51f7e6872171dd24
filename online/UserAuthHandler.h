#pragma once

#include <atomic>
#include <memory>

#include "app/options/IGameSettingsModel.h"
#include "engine/core/Event.h"
#include "foundation/threading/PendingWork.h"
#include "online/DevicePlatformAuthHandler.h"
#include "platform/auth/PlayGamesSim.h"

class ICoroutineRunner;
class UniqueCoroutine;

/// The user's social sign-ins: the device platform's (the one the game relies on) and, when built, a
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
    };

    UserAuthHandler(IGameSettingsModel& settings, Platform::Auth::PlayGamesSim& playGames, Services services);
    ~UserAuthHandler();
    UserAuthHandler(const UserAuthHandler&) = delete;
    UserAuthHandler& operator=(const UserAuthHandler&) = delete;

    DevicePlatformAuthHandler& PlatformAuth() { return *platformAuth; }
    /// The Facebook sign-in; null, as no screen of the game starts one.
    ISocialAuthProvider* FacebookAuth() const { return nullptr; }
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
    bool Idle() const { return pending.Idle() && platformAuth->Idle(); }

private:
    Services services;
    std::unique_ptr<UniqueCoroutine> keepAliveRoutine;
    std::unique_ptr<DevicePlatformAuthHandler> platformAuth;
    Engine::EventToken connectionToken = 0;
    bool started = false;
    std::atomic<bool> closing{false};
    Quorvane::Threading::PendingWork pending;
};
