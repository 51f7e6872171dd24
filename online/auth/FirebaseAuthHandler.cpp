/*
 * Keeps the cloud session in step with the social sign-ins. SignInAsync checks the preconditions,
 * then RunSignIn holds operationSemaphore while the provider's token is exchanged for a cloud
 * user. The identity service's own reports arrive in AuthStateChanged, which adopts or refuses the
 * user they bring. Both paths store firebaseUser, which mutex guards together with
 * connectedPlatform, and both move authState, whose changes are announced on the main thread.
 * Initialize has to supply the service before a sign-in can succeed, and Dispose detaches it
 * again.
 */
#include "online/auth/FirebaseAuthHandler.h"

#include "engine/core/Debug.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"

using Quorvane::Threading::MainThread;

FirebaseAuthHandler::~FirebaseAuthHandler() {
    // The exchange makes the removal happen once: after Dispose the pointer is null and nothing is
    // left to do here.
    if (auto* service = auth.exchange(nullptr))
        service->StateChanged().Remove(stateToken);
}

void FirebaseAuthHandler::SetServices(Services value) {
    std::lock_guard lock(servicesMutex);
    services = std::move(value);
}

FirebaseAuthHandler::Services FirebaseAuthHandler::CurrentServices() const {
    // Callers get a copy, so the callbacks run without this lock and may themselves lead to
    // SetServices or another read.
    std::lock_guard lock(servicesMutex);
    return services;
}

bool FirebaseAuthHandler::HasConnection() const {
    auto current = CurrentServices();
    return !current.hasConnection || current.hasConnection();
}

ISocialAuthProvider* FirebaseAuthHandler::Platform() const {
    auto current = CurrentServices();
    return current.platformAuth ? current.platformAuth() : nullptr;
}

ISocialAuthProvider* FirebaseAuthHandler::Facebook() const {
    auto current = CurrentServices();
    return current.facebookAuth ? current.facebookAuth() : nullptr;
}

void FirebaseAuthHandler::Initialize(Platform::Auth::AuthSim* service) {
    if (!service)
        return;
    try {
        // Listening starts before auth is stored. A report arriving in between finds a null
        // service and returns, and the direct call below then picks up the current user.
        stateToken = service->StateChanged().Add([this] { AuthStateChanged(); });
        auth.store(service);
        // As the service does for a new listener, the user it kept from the last run is reported at once.
        AuthStateChanged();
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Failed to get firebase auth.");
        Engine::Debug::LogException(e);
    }
}

std::string FirebaseAuthHandler::FirebaseId() const {
    std::lock_guard lock(mutex);
    return firebaseUser ? firebaseUser->UserId : std::string();
}

SocialPlatform FirebaseAuthHandler::ConnectedPlatform() const {
    std::lock_guard lock(mutex);
    return connectedPlatform;
}

void FirebaseAuthHandler::SetState(AuthState state) {
    Engine::Debug::Log(std::string("Auth State Changed ") + AuthStateName(state));
    // The exchange lets only a real change through, so two callers setting the same state cause
    // one event. State() already gives the new value before listeners run, and the token keeps
    // Idle() false until they have.
    if (authState.exchange(state) != state)
        MainThread::Schedule([this, state, token = pending.Begin()] { authStateChange.Invoke(state); });
}

Engine::Task<bool> FirebaseAuthHandler::SignInAsync(ISocialAuthProvider& authProvider) {
    if (!auth.load())
        return Engine::Task<bool>::FromResult(false);
    if (!authProvider.Authenticated()) {
        Engine::Debug::LogError("Auth provider not authenticated");
        return Engine::Task<bool>::FromResult(false);
    }
    if (!HasConnection())
        return Engine::Task<bool>::FromResult(false);
    // RunSignIn keeps only a reference across its waits, so the provider must outlive the returned
    // task.
    return RunSignIn(authProvider);
}

Engine::Task<bool> FirebaseAuthHandler::RunSignIn(ISocialAuthProvider& authProvider) {
    co_await operationSemaphore.WaitAsync();
    bool result = false;
    std::exception_ptr failure;
    try {
        const AuthState state = State();
        // A connected session is kept unless Facebook backs it and another platform asks. For
        // example, with a Facebook session, a Facebook request answers true at once, while a
        // platform request signs out and authenticates anew.
        const bool facebook = authProvider.SocialPlatform() == SocialPlatform::Facebook;
        if (state == AuthState::Connecting) {
            result = true;
        } else if (state == AuthState::Connected &&
                   (facebook || ConnectedPlatform() != SocialPlatform::Facebook)) {
            result = true;
        } else {
            // A platform account replaces a session that Facebook backs.
            if (state == AuthState::Connected)
                SignOut(authProvider);
            auto user = co_await AuthenticateWithFirebaseAsync(authProvider);
            {
                std::lock_guard lock(mutex);
                // The user is stored before Connected is set, so code reacting to that state can
                // already read the id.
                firebaseUser = user;
                if (user)
                    connectedPlatform = authProvider.SocialPlatform();
            }
            if (user) {
                SetState(AuthState::Connected);
                result = true;
            }
        }
    } catch (...) {
        // The exception is held back until the semaphore has been dealt with, then thrown on to
        // the caller.
        failure = std::current_exception();
    }
    if (disposed.load()) {
        Engine::Debug::LogError("Tried to access disposed class");
        Engine::Debug::LogException(Engine::InvalidOperationException("Disposed semaphore access"));
    } else {
        operationSemaphore.Release();
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return result;
}

// Standard exceptions and a missing token end in a null user with the state back at Disconnected,
// so RunSignIn has only a success to announce.
Engine::Task<std::shared_ptr<const Platform::Auth::AuthUser>>
FirebaseAuthHandler::AuthenticateWithFirebaseAsync(ISocialAuthProvider& authProvider) {
    SetState(AuthState::Connecting);
    // The token's text form is its type name only: the credential never reaches the log.
    std::string tokenText;
    try {
        auto token = co_await authProvider.GetAuthTokenAsync();
        if (token)
            tokenText = FirebaseAuthToken::TypeName;
        // Loaded after the wait for the token, because Dispose may have cleared the pointer
        // meanwhile. A credential takes precedence over a custom token.
        auto* service = auth.load();
        if (service && token && token->Credential) {
            co_return co_await service->SignInWithCredentialAsync(*token->Credential);
        } else if (service && token && token->CustomAuthToken) {
            co_return co_await service->SignInWithCustomTokenAsync(*token->CustomAuthToken);
        }
        Engine::Debug::LogError("Failed to get Auth Token");
    } catch (const Platform::Firebase::FirebaseException& e) {
        Engine::Debug::LogError("FirebaseException authenticating with Firebase. ErrorCode: " +
                                std::to_string(e.ErrorCode()) + " Token: " + tokenText);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Error authenticating with Firebase. Token: " + tokenText);
        Engine::Debug::LogException(e);
    }
    SetState(AuthState::Disconnected);
    co_return nullptr;
}

void FirebaseAuthHandler::SignOut(ISocialAuthProvider& authenticator) {
    if (!auth.load())
        return;
    // Read first, because DoSignOut resets it to None. A platform sign-out ends the session
    // whoever backs it; if Facebook did not back it but is signed in, a Facebook session is
    // started instead. A Facebook sign-out ends only a session that Facebook backs.
    const SocialPlatform remembered = ConnectedPlatform();
    if (authenticator.SocialPlatform() != SocialPlatform::Facebook) {
        DoSignOut();
        ISocialAuthProvider* facebook = Facebook();
        if (remembered != SocialPlatform::Facebook && facebook && facebook->Authenticated())
            Quorvane::Threading::TaskRunner::Instance().Post(
                [this, facebook] { (void)SignInAsync(*facebook); });
    } else if (remembered == SocialPlatform::Facebook) {
        DoSignOut();
    }
}

// Takes no semaphore itself: RunSignIn gets here while holding it, and a second wait would never
// end.
void FirebaseAuthHandler::DoSignOut() {
    {
        // The lock ends before the service is called, since a change report raised inside that
        // call would take the same mutex. That report then finds no held user and, with none
        // current either, returns early.
        std::lock_guard lock(mutex);
        connectedPlatform = SocialPlatform::None;
        firebaseUser = nullptr;
    }
    if (auto* service = auth.load())
        service->SignOut();
    SetState(AuthState::Disconnected);
}

Engine::Task<> FirebaseAuthHandler::ForceSignOut() {
    return RunForceSignOut();
}

Engine::Task<> FirebaseAuthHandler::RunForceSignOut() {
    // Waits its turn, so a sign-in already running finishes before its user is cleared.
    co_await operationSemaphore.WaitAsync();
    DoSignOut();
    operationSemaphore.Release();
}

void FirebaseAuthHandler::ReloadUser() {
    RunOnUser(true);
}

void FirebaseAuthHandler::DeleteUser() {
    RunOnUser(false);
}

void FirebaseAuthHandler::RunOnUser(bool reload) {
    auto* service = auth.load();
    if (!service)
        return;
    const AuthState state = State();
    if (state != AuthState::Connected) {
        Engine::Debug::LogError(std::string("User can only be ") + (reload ? "reloaded" : "deleted") +
                                " while connected. State: " + AuthStateName(state));
        return;
    }
    std::shared_ptr<const Platform::Auth::AuthUser> user;
    {
        std::lock_guard lock(mutex);
        // Copied so that the service is called without the mutex held.
        user = firebaseUser;
    }
    // Logged when it ends, whether it succeeded or not.
    Engine::Task<> operation = reload ? service->ReloadAsync(user) : service->DeleteAsync(user);
    const char* done = reload ? "User Reloaded" : "User Deleted";
    // Captures only a pointer to a string literal, so it can run after the handler is gone.
    operation.OnCompleted([done] { Engine::Debug::Log(done); });
}

void FirebaseAuthHandler::AuthStateChanged() {
    try {
        auto* service = auth.load();
        if (!service)
            return;
        auto current = service->CurrentUser();
        std::shared_ptr<const Platform::Auth::AuthUser> held;
        {
            std::lock_guard lock(mutex);
            held = firebaseUser;
        }
        // Users are compared by id, not by object: a new object with the held id changes nothing,
        // and neither does null against null.
        if (current == held || (current && held && current->UserId == held->UserId))
            return;
        const bool signedIn = current != nullptr;
        if (!signedIn && held) {
            if (State() == AuthState::Connected)
                SetState(AuthState::Disconnected);
            std::lock_guard lock(mutex);
            firebaseUser = nullptr;
        }
        ISocialAuthProvider* platform = Platform();
        ISocialAuthProvider* facebook = Facebook();
        // A missing provider counts as not signed in. The refused user is not stored, and the
        // state stays as it was.
        if (signedIn && !(platform && platform->Authenticated()) &&
            !(facebook && facebook->Authenticated())) {
            Engine::Debug::LogWarning("Preventing Firebase unauthorized auto login");
            return;
        }
        {
            std::lock_guard lock(mutex);
            firebaseUser = current;
        }
        if (signedIn) {
            const std::string id = current->UserId;
            // The job carries copies of the callback and the id and does not touch the handler, so
            // it needs no work token.
            MainThread::Schedule([update = CurrentServices().updateLastUsedUserId, id] {
                if (update)
                    update(id);
            });
            // Neither the display name nor the id is logged.
            Engine::Debug::Log("User signed in successfully");
            // An unset callback counts as no automatic sign-in, which leads to the sign-out below.
            const auto anyAutoSignIn = CurrentServices().anyAutoSignIn;
            if (!(anyAutoSignIn && anyAutoSignIn())) {
                Engine::Debug::LogWarning("Unauthorized sign in happened. Signing out.");
                if (closing.load())
                    return;
                // The sign-out runs on a worker and counts as pending until it has ended, so the handler
                // is not destroyed under it.
                Quorvane::Threading::TaskRunner::Instance().Post([this, token = pending.Begin()] {
                    Engine::Task<> run = ForceSignOut();
                    run.OnCompleted([run, token] {});
                });
                return;
            }
        }
        // RunSignIn may set Connected for the same user as well; the repeated call raises no
        // second event.
        if (signedIn)
            SetState(AuthState::Connected);
        else if (State() != AuthState::Disconnected)
            SetState(AuthState::Disconnected);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

void FirebaseAuthHandler::Dispose() {
    // Set before the service is detached, so a sign-in still running leaves the semaphore alone
    // when it ends. With auth cleared, new sign-ins answer false.
    disposed.store(true);
    if (auto* service = auth.exchange(nullptr))
        service->StateChanged().Remove(stateToken);
}
