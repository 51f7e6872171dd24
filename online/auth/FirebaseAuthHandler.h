#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/threading/AsyncSemaphore.h"
#include "foundation/threading/PendingWork.h"
#include "online/auth/IFirebaseAuthStateProvider.h"
#include "online/auth/ISocialAuthProvider.h"
#include "online/auth/SocialPlatform.h"
#include "platform/auth/AuthSim.h"

/// The game's session with the cloud identity service: it turns a signed-in social account into a cloud
/// user, refuses cloud sessions no signed-in social account backs, records the last used user id, and
/// signs out. Safe from any thread; its event reaches listeners on the main thread.
class FirebaseAuthHandler final : public IFirebaseAuthStateProvider {
public:
    /// What the session reads of the rest of the game; set once the user exists.
    struct Services {
        /// Whether the device is online; unset counts as online.
        std::function<bool()> hasConnection;
        /// The platform and Facebook sign-ins; either may return null.
        std::function<ISocialAuthProvider*()> platformAuth;
        std::function<ISocialAuthProvider*()> facebookAuth;
        /// Whether any social sign-in is set to sign in by itself.
        std::function<bool()> anyAutoSignIn;
        /// Stores the signed-in user's id (called on the main thread).
        std::function<void(const std::string&)> updateLastUsedUserId;
    };

    FirebaseAuthHandler() = default;
    ~FirebaseAuthHandler() override;
    FirebaseAuthHandler(const FirebaseAuthHandler&) = delete;
    FirebaseAuthHandler& operator=(const FirebaseAuthHandler&) = delete;

    void SetServices(Services value);
    /// Follows the identity service of the checked app; without one sign-ins answer false.
    void Initialize(Platform::Auth::AuthSim* service);

    std::string FirebaseId() const override;
    AuthState State() const override { return authState.load(); }
    Engine::Event<AuthState>& OnAuthStateChange() override { return authStateChange; }
    /// The platform the current cloud user was signed in with; None when signed out.
    SocialPlatform ConnectedPlatform() const;

    Engine::Task<bool> SignInAsync(ISocialAuthProvider& authProvider);
    void SignOut(ISocialAuthProvider& authenticator);
    Engine::Task<> ForceSignOut();
    void DoSignOut();
    /// Refreshes (or deletes) the signed-in cloud user; only while connected, else an error is logged.
    /// Nothing without the identity service.
    void ReloadUser();
    void DeleteUser();
    static bool IsDeveloperId(const std::string&) { return false; }
    void Dispose();
    /// From now on a sign-in the service reports starts no more work of the handler's own (the quit).
    void Close() { closing.store(true); }
    /// Whether no work the handler started (a sign-out of an unauthorised sign-in, a state report on
    /// the main thread) is still to run: the handler may go only then.
    bool Idle() const { return pending.Idle(); }

private:
    Engine::Task<bool> RunSignIn(ISocialAuthProvider& authProvider);
    Engine::Task<std::shared_ptr<const Platform::Auth::AuthUser>> AuthenticateWithFirebaseAsync(
        ISocialAuthProvider& authProvider);
    Engine::Task<> RunForceSignOut();
    void AuthStateChanged();
    void RunOnUser(bool reload);
    void SetState(AuthState state);
    Services CurrentServices() const;
    bool HasConnection() const;
    ISocialAuthProvider* Platform() const;
    ISocialAuthProvider* Facebook() const;

    mutable std::mutex servicesMutex;
    Services services;
    std::atomic<Platform::Auth::AuthSim*> auth{nullptr};
    Engine::EventToken stateToken = 0;
    Quorvane::Threading::AsyncSemaphore operationSemaphore{1, 1};
    std::atomic<AuthState> authState{AuthState::Disconnected};
    std::atomic<bool> disposed{false};
    std::atomic<bool> closing{false};
    Quorvane::Threading::PendingWork pending;
    mutable std::mutex mutex;
    SocialPlatform connectedPlatform = SocialPlatform::None;
    std::shared_ptr<const Platform::Auth::AuthUser> firebaseUser;
    Engine::Event<AuthState> authStateChange;
};
