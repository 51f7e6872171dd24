/*
 * Runs a Facebook sign-in as a chain: a worker polls until the SDK is ready, the base class logs
 * in on the main thread, and a success schedules the profile query. The reply is brought back to
 * the main thread, parsed and published in localUser under profileMutex. Work tokens carried by
 * the queued jobs and the SDK callback keep the handler from counting as idle, and Closing() is
 * checked at several stages to end the chain early.
 */
#include "online/auth/FacebookAuthHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/JsonDepthLimit.h"
#include "foundation/json/Json.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "online/auth/FacebookAuthenticator.h"
#include "online/auth/HttpRequestException.h"

using Platform::Social::FacebookSim;
using Quorvane::Facebook::LocalFacebookUser;
using Quorvane::Threading::MainThread;
using Quorvane::Threading::TaskRunner;

FacebookAuthHandler::FacebookAuthHandler(FacebookSim& facebook, Services services)
    : FacebookAuthHandler(facebook, std::move(services), SdkWait{}) {}

FacebookAuthHandler::FacebookAuthHandler(FacebookSim& facebook, Services services, SdkWait sdkWait)
    : BaseSocialAuthHandler(std::make_unique<FacebookAuthenticator>(facebook), std::move(services)),
      sdk(facebook),
      wait(sdkWait) {}

FacebookAuthHandler::~FacebookAuthHandler() = default;

std::shared_ptr<const LocalFacebookUser> FacebookAuthHandler::LocalUser() const {
    std::lock_guard lock(profileMutex);
    return localUser;
}

std::string FacebookAuthHandler::FacebookId() const {
    const auto token = sdk.CurrentAccessToken();
    return token ? token->UserId : std::string();
}

void FacebookAuthHandler::SetState(AuthState state) {
    BaseSocialAuthHandler::SetState(state);
    // LocalUser() holds the lock for the read alone, so listeners may call it themselves. A
    // repeated state, which the base class does not report, still raises false here.
    if (state != AuthState::Connected && LocalUser())
        localUserAvailable.Invoke(false);
}

Engine::Task<bool> FacebookAuthHandler::Authenticate(bool forceSignIn) {
    Engine::TaskCompletionSource<bool> source;
    TaskRunner::Instance().Post([this, forceSignIn, source, token = BeginWork()]() mutable {
        ForwardResult(AuthenticateOnWorker(forceSignIn), source, token);
    });
    return source.GetTask();
}

Engine::Task<bool> FacebookAuthHandler::AuthenticateOnWorker(bool forceSignIn) {
    bool result = false;
    bool failed = false;
    try {
        // An SDK that is ready skips WaitForSdk and its one-waiter rule, so overlapping sign-ins
        // do not refuse each other here.
        bool ready = sdk.IsInitialized();
        if (!ready)
            ready = co_await WaitForSdk();
        if (ready)
            result = co_await BaseSocialAuthHandler::Authenticate(forceSignIn);
        // The profile query is only scheduled; the sign-in result neither waits for it nor depends
        // on it.
        if (result && !Closing())
            MainThread::Schedule([this, token = BeginWork()] { FetchLocalUserProfile(); });
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Failed to authenticate facebook");
        Engine::Debug::LogException(e);
        failed = true;
        result = false;
    }
    // C++ forbids co_await inside a catch block, so the flag carries the failure out to here.
    if (failed)
        co_await DisconnectOnMainThread();
    co_return result;
}

Engine::Task<> FacebookAuthHandler::DisconnectOnMainThread() {
    return MainThread::ScheduleTask([this] { SetState(AuthState::Disconnected); });
}

Engine::Task<bool> FacebookAuthHandler::WaitForSdk() {
    // One authentication waits at a time; another one meanwhile gives up at once.
    if (waitingForSdk.exchange(true))
        co_return false;
    bool ready = false;
    std::exception_ptr failure;
    try {
        // With the defaults, waited runs 0, 100, up to 30000: 301 looks and 300 delays. It adds up
        // the requested delays, not clock time, so the real wait can be longer.
        for (auto waited = std::chrono::milliseconds(0);; waited += wait.interval) {
            ready = sdk.IsInitialized();
            if (ready || Closing() || waited >= wait.timeout)
                break;
            co_await TaskRunner::Instance().Delay(wait.interval);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Reset on failure too; a flag left set would make later waits give up at once.
    waitingForSdk.store(false);
    if (failure)
        std::rethrow_exception(failure);
    if (!ready && !Closing())
        Engine::Debug::LogWarning("The Facebook SDK was not ready in time; the sign-in is given up.");
    co_return ready;
}

void FacebookAuthHandler::FetchLocalUserProfile() {
    if (Closing())
        return;
    sdk.API(ProfileQuery, "GET", [this, token = BeginWork()](FacebookSim::GraphResult result) {
        // The reply is handled on the main thread wherever the SDK calls back, and the copied
        // token covers both hops.
        MainThread::Schedule([this, token, result = std::move(result)] { OnQueryResponse(result); });
    });
}

void FacebookAuthHandler::OnQueryResponse(const FacebookSim::GraphResult& result) {
    if (Closing())
        return;
    if (result.Error) {
        Engine::Debug::LogError("Failed to fetch user's facebook profile");
        Engine::Debug::LogException(HttpRequestException(*result.Error));
        return;
    }
    // The player signed out meanwhile.
    if (State() != AuthState::Connected)
        return;
    std::shared_ptr<LocalFacebookUser> user;
    try {
        Engine::JsonDepthLimit::Check(result.RawResult, "The Facebook profile");
        user = std::make_shared<LocalFacebookUser>(
            Quorvane::Json::Deserialize<LocalFacebookUser>(result.RawResult));
    } catch (const std::exception&) {
        // The reader's message may quote the reply, which holds the player's name: only the fact is logged.
        Engine::Debug::LogError("The Facebook profile reply cannot be read; the profile is left as it was.");
        return;
    }
    // The permissions come from the access token, not from the profile reply.
    if (const auto token = sdk.CurrentAccessToken())
        user->Permissions = token->Permissions;
    {
        // The profile is complete before it is published, so a reader gets the old or the new one
        // whole. The lock ends before the event is raised.
        std::lock_guard lock(profileMutex);
        localUser = user;
    }
    localUserAvailable.Invoke(true);
}
