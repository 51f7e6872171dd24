/*
 * Turns the Play Games sign-in into tasks that callers can await. The service is initialised and
 * activated during construction, before a sign-in can reach it. A sign-in is started on the main
 * thread, and the callback's status becomes the response that completes the caller's task, while a
 * token request is answered at once.
 */
#include "online/auth/PlayGamesAuthenticator.h"

#include "foundation/threading/MainThread.h"

PlayGamesAuthenticator::PlayGamesAuthenticator(Platform::Auth::PlayGamesSim& sdk) : platform(sdk) {
    platform.InitializeInstance(true);
    platform.Activate();
}

Engine::Task<AuthenticationResponse> PlayGamesAuthenticator::SignInAsync(SignInInteractivity interactivity) {
    // An account that is already signed in gets its answer here, without a trip to the main thread
    // or a prompt.
    if (Authenticated())
        return Engine::Task<AuthenticationResponse>::FromResult(AuthenticationResponse(true, ""));
    Engine::TaskCompletionSource<AuthenticationResponse> source;
    Quorvane::Threading::MainThread::Schedule([this, interactivity, source]() mutable {
        platform.Authenticate(
            static_cast<int>(interactivity), [source](Platform::Auth::PlayGamesSim::Status status) mutable {
                using Status = Platform::Auth::PlayGamesSim::Status;
                // TrySetResult lets a repeated callback pass without an error; the first status
                // stands.
                source.TrySetResult(AuthenticationResponse(status == Status::Success,
                                                           status == Status::Canceled,
                                                           Platform::Auth::PlayGamesSim::StatusName(status)));
            });
    });
    return source.GetTask();
}

Engine::Task<std::optional<FirebaseAuthToken>> PlayGamesAuthenticator::GetAuthTokenAsync() {
    const std::string code = platform.GetServerAuthCode();
    // The failure travels inside the task, so an awaiting caller meets it there.
    if (code.empty() && platform.IsAuthenticated())
        return Engine::Task<std::optional<FirebaseAuthToken>>::FromException(
            std::make_exception_ptr(Engine::InvalidOperationException(
                "Auth: Signed into Play Games Services but failed to get the server auth code.")));
    return Engine::Task<std::optional<FirebaseAuthToken>>::FromResult(
        FirebaseAuthToken(Platform::Auth::Credential{Platform::Auth::PlayGamesSim::Provider, code}));
}
