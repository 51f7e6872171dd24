#include "online/auth/BaseSocialAuthHandler.h"

#include "engine/core/Debug.h"
#include "foundation/threading/MainThread.h"
#include "online/auth/FirebaseAuthHandler.h"

using Quorvane::Threading::MainThread;

namespace {
void LogFailure(const Engine::Task<bool>& task) {
    task.OnCompleted([task] {
        if (task.IsFaulted())
            Engine::Debug::LogException(task.Exception());
    });
}
}  // namespace

BaseSocialAuthHandler::BaseSocialAuthHandler(std::unique_ptr<IAuthenticator> auth, Services services)
    : authenticator(std::move(auth)), services(std::move(services)) {}

BaseSocialAuthHandler::~BaseSocialAuthHandler() = default;

AuthState BaseSocialAuthHandler::State() const {
    AuthState stored = authState.load();
    const bool sdkSignedIn = authenticator->Authenticated();
    if (stored == AuthState::Connected && !sdkSignedIn) {
        Engine::Debug::LogError("AuthState connected while not authenticated. Signing in.");
        LogFailure(const_cast<BaseSocialAuthHandler*>(this)->SignIn(false, false));
        return AuthState::Connected;
    }
    if (stored == AuthState::Disconnected && sdkSignedIn) {
        authState.compare_exchange_strong(stored, AuthState::Connected);
        return AuthState::Connected;
    }
    return stored;
}

void BaseSocialAuthHandler::SetState(AuthState state) {
    if (authState.exchange(state) != state)
        stateChange.Invoke(state);
}

Engine::Task<> BaseSocialAuthHandler::ChangeState(AuthState state) {
    return MainThread::ScheduleTask([this, state] { SetState(state); });
}

Engine::Task<> BaseSocialAuthHandler::SetAutoSignInOnMainThread(bool value) {
    return MainThread::ScheduleTask([this, value] { SetAutoSignIn(value); });
}

Engine::Task<bool> BaseSocialAuthHandler::HandleAutoSignIn() {
    if (!AutoSignIn())
        return Engine::Task<bool>::FromResult(false);
    return SignIn(false, false);
}

Engine::Task<bool> BaseSocialAuthHandler::SignIn(bool userRequested, bool forceSignIn) {
    // A sign-in under way answers at once; the test is made before waiting, without a lock.
    if (closing.load() || authState.load() == AuthState::Connecting)
        return Engine::Task<bool>::FromResult(false);
    // The run steps through the main thread and other threads with this handler in hand: it counts as
    // pending until the caller's own callbacks on its result have run too.
    Quorvane::Threading::PendingWork::Token token = pending.Begin();
    Engine::Task<bool> run = RunSignIn(userRequested, forceSignIn);
    Engine::TaskCompletionSource<bool> source;
    ForwardResult(run, source, token);
    return source.GetTask();
}

void BaseSocialAuthHandler::ForwardResult(Engine::Task<bool> run, Engine::TaskCompletionSource<bool> source,
                                          Quorvane::Threading::PendingWork::Token token) {
    run.OnCompleted([run, source, token = std::move(token)]() mutable {
        if (run.IsFaulted())
            source.TrySetException(run.Exception());
        else
            source.TrySetResult(run.Result());
    });
}

Engine::Task<bool> BaseSocialAuthHandler::RunSignIn(bool userRequested, bool forceSignIn) {
    bool waited = false;
    try {
        co_await authSemaphore.WaitAsync();
        waited = true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Failed to await base auth sign in semaphore");
        Engine::Debug::LogException(e);
    }
    if (!waited)
        co_return false;
    bool result = false;
    std::exception_ptr failure;
    try {
        co_await ChangeState(AuthState::Connecting);
        bool go = true;
        if (userRequested) {
            co_await SetAutoSignInOnMainThread(true);
        } else if (!HasConnection()) {
            Engine::Debug::Log("Fail to log in. Internet not reachable");
            co_await ChangeState(AuthState::Disconnected);
            go = false;
        }
        if (go) {
            bool threw = false;
            try {
                result = co_await Authenticate(forceSignIn);
            } catch (const std::exception& e) {
                Engine::Debug::LogError(std::string("Error authenticating social. Social: ") + TypeName());
                Engine::Debug::LogException(e);
                threw = true;
                result = false;
            }
            if (result) {
                co_await ChangeState(AuthState::Connected);
                if (services.firebaseAuth) {
                    try {
                        (void)co_await services.firebaseAuth->SignInAsync(*this);
                    } catch (const std::exception& e) {
                        Engine::Debug::LogException(e);
                    }
                }
            } else {
                (void)threw;
                if (firstLogin)
                    co_await SetAutoSignInOnMainThread(false);
                co_await ChangeState(AuthState::Disconnected);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    authSemaphore.Release();
    if (failure)
        std::rethrow_exception(failure);
    co_return result;
}

Engine::Task<bool> BaseSocialAuthHandler::Authenticate(bool forceSignIn) {
    return StartAuthenticate(forceSignIn);
}

// Not a coroutine: the lambda would otherwise be made inside a co_await expression (GCC 12).
Engine::Task<bool> BaseSocialAuthHandler::StartAuthenticate(bool forceSignIn) {
    Engine::TaskCompletionSource<bool> source;
    MainThread::Schedule([this, forceSignIn, source]() mutable {
        ForwardResult(AuthenticateOnMainThread(forceSignIn), source);
    });
    return source.GetTask();
}

Engine::Task<bool> BaseSocialAuthHandler::AuthenticateOnMainThread(bool forceSignIn) {
    if (authenticator->Authenticated())
        co_return true;
    Engine::Task<AuthenticationResponse> signIn =
        forceSignIn ? authenticator->ForceSignInAsync() : authenticator->SignInAsync();
    const AuthenticationResponse response = co_await signIn;
    if (response.Success) {
        co_await ChangeState(AuthState::Connected);
        co_return true;
    }
    Engine::Debug::LogWarning(std::string(TypeName()) + ": Failed to log in. Social Platform: " +
                              authenticator->TypeName() + ", Message: " + response.Message);
    if (response.UserCancelled)
        co_await SetAutoSignInOnMainThread(false);
    co_return false;
}

void BaseSocialAuthHandler::SignOut(bool userRequested) {
    if (closing.load())
        return;
    Quorvane::Threading::PendingWork::Token token = pending.Begin();
    Engine::Task<> run = RunSignOut(userRequested);
    run.OnCompleted([run, token] {
        if (run.IsFaulted())
            Engine::Debug::LogException(run.Exception());
    });
}

Engine::Task<> BaseSocialAuthHandler::RunSignOut(bool userRequested) {
    bool waited = false;
    try {
        co_await authSemaphore.WaitAsync();
        waited = true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Failed to await base auth sign out semaphore");
        Engine::Debug::LogException(e);
    }
    if (!waited)
        co_return;
    std::exception_ptr failure;
    try {
        if (userRequested)
            SetAutoSignIn(false);
        co_await SignOutOnMainThread();
        if (services.firebaseAuth)
            services.firebaseAuth->SignOut(*this);
    } catch (...) {
        failure = std::current_exception();
    }
    authSemaphore.Release();
    if (failure)
        std::rethrow_exception(failure);
}

Engine::Task<> BaseSocialAuthHandler::SignOutOnMainThread() {
    return MainThread::ScheduleTask([this] {
        authenticator->SignOut();
        SetState(AuthState::Disconnected);
    });
}
