/*
 * Turns the callback-based Facebook login into awaitable tasks and its outcome into an
 * AuthenticationResponse, and wraps the current access token as a credential for the cloud
 * sign-in.
 */
#include "online/auth/FacebookAuthenticator.h"

#include "engine/core/Debug.h"

using Platform::Social::FacebookSim;

Engine::Task<FacebookSim::LoginResult> FacebookAuthenticator::LoginWithReadPermissions() {
    Engine::TaskCompletionSource<FacebookSim::LoginResult> source;
    // The callback owns a copy of the source, so the task can still complete after this method has
    // returned.
    sdk.LogInWithReadPermissions(Permissions, [source](FacebookSim::LoginResult result) mutable {
        source.TrySetResult(std::move(result));
    });
    return source.GetTask();
}

Engine::Task<AuthenticationResponse> FacebookAuthenticator::SignInAsync() {
    std::exception_ptr failure;
    try {
        const FacebookSim::LoginResult login = co_await LoginWithReadPermissions();
        // Success is the SDK's login state after the call, not the absence of an error; no error
        // becomes an empty message.
        co_return AuthenticationResponse(sdk.IsLoggedIn(), login.Cancelled, login.Error.value_or(""));
    } catch (...) {
        failure = std::current_exception();
    }
    std::string message;
    try {
        // Rethrowing sorts the failure: a standard exception supplies its message, anything else
        // leaves it empty.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Failed to authenticate with facebook");
        Engine::Debug::LogException(e);
        message = e.what();
    } catch (...) {
        Engine::Debug::LogError("Failed to authenticate with facebook");
    }
    co_return AuthenticationResponse(false, false, message);
}

Engine::Task<std::optional<FirebaseAuthToken>> FacebookAuthenticator::GetAuthTokenAsync() {
    const auto token = sdk.CurrentAccessToken();
    if (!token)
        return Engine::Task<std::optional<FirebaseAuthToken>>::FromResult(std::nullopt);
    return Engine::Task<std::optional<FirebaseAuthToken>>::FromResult(FirebaseAuthToken(
        Platform::Auth::Credential{FacebookSim::Provider, sdk.GetCredential(token->TokenString)}));
}
