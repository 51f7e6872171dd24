#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/threading/AsyncSemaphore.h"
#include "foundation/threading/PendingWork.h"
#include "online/auth/IAuthenticator.h"
#include "online/auth/ISocialAuthProvider.h"

class FirebaseAuthHandler;

/// The sign-in state machine shared by the social handlers: one sign-in or sign-out at a time (its
/// semaphore), every state change made on the main thread, and the cloud session asked to sign in once
/// the account is connected.
class BaseSocialAuthHandler : public ISocialAuthProvider {
public:
    /// What a handler uses besides its SDK.
    struct Services {
        /// Whether the device is online; unset counts as online.
        std::function<bool()> hasConnection;
        /// The cloud session; may be null (no cloud sign-in follows).
        FirebaseAuthHandler* firebaseAuth = nullptr;
    };

    BaseSocialAuthHandler(std::unique_ptr<IAuthenticator> authenticator, Services services);
    ~BaseSocialAuthHandler() override;

    Engine::Event<AuthState>& OnStateChange() override { return stateChange; }
    ::SocialPlatform SocialPlatform() const override { return authenticator->SocialPlatform(); }
    AuthState State() const override;
    bool Authenticated() const override { return State() == AuthState::Connected; }
    Engine::Task<std::optional<FirebaseAuthToken>> GetAuthTokenAsync() override {
        return authenticator->GetAuthTokenAsync();
    }
    Engine::Task<bool> SignIn(bool userRequested, bool forceSignIn) override;
    void SignOut(bool userRequested) override;
    /// Signs in when AutoSignIn is on; false otherwise.
    Engine::Task<bool> HandleAutoSignIn();
    /// The handler's type name, as the logs write it.
    virtual const char* TypeName() const = 0;
    IAuthenticator& Authenticator() const { return *authenticator; }
    /// Refuses every new sign-in and sign-out, before the owner lets the running ones finish and goes.
    void Close() { closing.store(true); }
    /// No sign-in or sign-out is running, nor the callbacks their callers hung on them.
    bool Idle() const { return pending.Idle(); }
    void SetFirebaseAuth(FirebaseAuthHandler* auth) { services.firebaseAuth = auth; }

protected:
    virtual void SetAutoSignIn(bool value) = 0;
    /// Stores the state and raises OnStateChange (on the calling thread) when it changed.
    virtual void SetState(AuthState state);
    /// Runs the SDK's sign-in on the main thread.
    virtual Engine::Task<bool> Authenticate(bool forceSignIn);
    bool Closing() const { return closing.load(); }
    /// Completes `source` as `run` completes, holding `token` until then.
    static void ForwardResult(Engine::Task<bool> run, Engine::TaskCompletionSource<bool> source,
                              Quorvane::Threading::PendingWork::Token token = nullptr);
    /// Held by work a subclass starts on its own (a posted job) until that work is over.
    Quorvane::Threading::PendingWork::Token BeginWork() { return pending.Begin(); }

private:
    Engine::Task<bool> RunSignIn(bool userRequested, bool forceSignIn);
    Engine::Task<bool> AuthenticateOnMainThread(bool forceSignIn);
    Engine::Task<> RunSignOut(bool userRequested);
    Engine::Task<> ChangeState(AuthState state);
    Engine::Task<> SetAutoSignInOnMainThread(bool value);
    Engine::Task<> SignOutOnMainThread();
    Engine::Task<bool> StartAuthenticate(bool forceSignIn);
    bool HasConnection() const { return !services.hasConnection || services.hasConnection(); }

    std::unique_ptr<IAuthenticator> authenticator;
    Services services;
    Quorvane::Threading::AsyncSemaphore authSemaphore{1, 1};
    // No handler is given an auto-login marker key, so every sign-in counts as a first one.
    const bool firstLogin = true;
    mutable std::atomic<AuthState> authState{AuthState::Disconnected};
    Engine::Event<AuthState> stateChange;
    std::atomic<bool> closing{false};
    Quorvane::Threading::PendingWork pending;
};
