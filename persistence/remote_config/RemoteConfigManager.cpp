/*
 * Fetches and activates Firebase Remote Config values in a coroutine posted to the task runner,
 * and answers text lookups on them. The routine activates what is already fetched, sets the
 * defaults, then retries until a fetch succeeds, the hub becomes unavailable, or a cancellation or
 * error ends it. It shares ownership of a core object with the manager and so may outlive it:
 * disposal raises a shared flag, and the destructor then detaches the core from its services.
 * Lookups bypass the core and use the manager's own references. A process-wide hub gives access to
 * the current manager under a reader-writer lock.
 */
#include "persistence/remote_config/RemoteConfigManager.h"

#include <fmt/format.h>

#include <cctype>
#include <shared_mutex>

#include "foundation/extensions/ColorPresets.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "persistence/remote_config/RemoteSettings.h"
#include "platform/remote_config/FirebaseException.h"

namespace Quorvane::RemoteConfig {
namespace {

using Platform::Firebase::FetchFailureReason;
using Platform::Firebase::FirebaseException;

bool IsThrottledException(const FirebaseException& e) {
    return e.ErrorCode() == static_cast<int>(FetchFailureReason::Throttled);
}

// A code outside the three named reasons is returned as its decimal number, so the log still
// identifies it.
std::string ReasonName(int errorCode) {
    switch (errorCode) {
        case static_cast<int>(FetchFailureReason::Invalid):
            return "Invalid";
        case static_cast<int>(FetchFailureReason::Throttled):
            return "Throttled";
        case static_cast<int>(FetchFailureReason::Error):
            return "Error";
        default:
            return std::to_string(errorCode);
    }
}

Engine::OperationCanceledException Canceled() {
    return Engine::OperationCanceledException("The operation was canceled.");
}

// Shared by the lookups through the hub, taken alone to change the provider.
std::shared_mutex& ProviderMutex() {
    static std::shared_mutex mutex;
    return mutex;
}

std::function<RemoteConfigManager*()>& Provider() {
    // Created on first use, so a provider can be set even during another unit's static
    // initialization. Access it only while holding ProviderMutex.
    static std::function<RemoteConfigManager*()> provider;
    return provider;
}

}  // namespace

namespace RemoteConfigDetail {

// Returns a view into the caller's text, which must outlive the result; text of white space alone
// gives an empty view. The casts to unsigned char are needed because std::isspace is undefined for
// negative values, which a plain char can hold.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Ignores case and surrounding white space: " TRUE " is trimmed and lowered to "true" and
// accepted. Anything else, such as "1" or an empty text, throws, and the message quotes the text
// as it was given, untrimmed.
bool ParseBoolean(std::string_view text) {
    std::string lower(Trim(text));
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    throw Quorvane::FormatException("The text \"" + std::string(text) + "\" is not true or false.");
}

}  // namespace RemoteConfigDetail

// --- Core ---------------------------------------------------------------------------------------------

struct RemoteConfigManager::Core {
    Core(Platform::Firebase::IFirebaseManager& hub, Services services);

    /// Whether the hub is available; false once the manager is gone.
    bool Available();
    bool HasConnection();
    void EvaluateTestGroups();
    Engine::Task<> Delay();
    Engine::Task<> Fetch();
    Engine::Task<bool> Activate();
    Platform::Firebase::LastFetchStatus LastFetchStatus();
    void SetDefaults();
    void Post(std::function<void()> job);
    /// Cuts the routines off the hub, the service and the runner.
    void Detach();

    // Atomic because the manager's getter reads it without taking the mutex while the routine
    // writes it.
    std::atomic<bool> fetchSuccessful{false};
    // The events live here rather than in the manager, so a routine that outlasts the manager can
    // still raise them on a valid object.
    Engine::Event<> onFetchStart;
    Engine::Event<> onFetchApplied;

private:
    // Guards the attachment, the hub pointer and the services. Recursive, because callbacks and
    // the runner are called with it held and may enter the core again on the same thread.
    std::recursive_mutex mutex;
    // Goes from true to false once, in Detach; each method checks it before touching the hub or a
    // service.
    bool attached = true;
    Platform::Firebase::IFirebaseManager* hub;
    Services services;
};

RemoteConfigManager::Core::Core(Platform::Firebase::IFirebaseManager& firebaseHub, Services givenServices)
    : hub(&firebaseHub), services(std::move(givenServices)) {
    if (services.taskRunner == nullptr)
        services.taskRunner = &Quorvane::Threading::TaskRunner::Instance();
}

bool RemoteConfigManager::Core::Available() {
    std::lock_guard lock(mutex);
    return attached && hub->Available();
}

// Without a connection callback the device counts as online, so the routine goes straight to
// fetching.
bool RemoteConfigManager::Core::HasConnection() {
    std::lock_guard lock(mutex);
    if (!attached)
        return false;
    return !services.hasConnection || services.hasConnection();
}

// The callback runs with the mutex held, so a Detach on another thread waits until it has
// returned.
void RemoteConfigManager::Core::EvaluateTestGroups() {
    std::lock_guard lock(mutex);
    if (attached && services.evaluateTestGroups)
        services.evaluateTestGroups();
}

// After Detach this completes at once instead of waiting, which lets the routine reach its loop
// condition and stop there.
Engine::Task<> RemoteConfigManager::Core::Delay() {
    std::lock_guard lock(mutex);
    if (!attached)
        return Engine::Task<>::CompletedTask();
    return services.taskRunner->Delay(RetryDelay);
}

// The lock covers only the start of the fetch, not the wait for its result. After Detach the
// returned task carries a cancellation, which surfaces where the routine awaits it.
Engine::Task<> RemoteConfigManager::Core::Fetch() {
    std::lock_guard lock(mutex);
    if (!attached)
        return Engine::Task<>::FromException(std::make_exception_ptr(Canceled()));
    // A cache age of zero asks for fresh values from the server instead of reusing recently
    // fetched ones.
    return services.remoteConfig->FetchAsync(std::chrono::seconds(0));
}

Engine::Task<bool> RemoteConfigManager::Core::Activate() {
    std::lock_guard lock(mutex);
    if (!attached)
        return Engine::Task<bool>::FromException(std::make_exception_ptr(Canceled()));
    return services.remoteConfig->ActivateAsync();
}

// Reports a failure after Detach, so a fetch that finishes late is not activated.
Platform::Firebase::LastFetchStatus RemoteConfigManager::Core::LastFetchStatus() {
    std::lock_guard lock(mutex);
    if (!attached)
        return Platform::Firebase::LastFetchStatus::Failure;
    return services.remoteConfig->Info().LastFetchStatus;
}

void RemoteConfigManager::Core::SetDefaults() {
    std::lock_guard lock(mutex);
    if (attached)
        (void)services.remoteConfig->SetDefaultsAsync(RemoteSettings::Defaults());
}

void RemoteConfigManager::Core::Post(std::function<void()> job) {
    std::lock_guard lock(mutex);
    if (attached)
        services.taskRunner->Post(std::move(job));
}

// Taking the mutex waits for a core call in progress on another thread; later calls find the core
// detached and take their fallback. Clearing the services also releases the callbacks and whatever
// they hold.
void RemoteConfigManager::Core::Detach() {
    std::lock_guard lock(mutex);
    attached = false;
    hub = nullptr;
    services = Services{};
}

// --- Manager ------------------------------------------------------------------------------------------

RemoteConfigManager::RemoteConfigManager(Platform::Firebase::IFirebaseManager& firebaseManager,
                                         Services services)
    : firebaseManager(firebaseManager),
      remoteConfig(services.remoteConfig != nullptr
                       ? *services.remoteConfig
                       : throw Quorvane::ArgumentNullException("services.remoteConfig")),
      core(std::make_shared<Core>(firebaseManager, std::move(services))),
      fetchTaskCancellationToken(std::make_shared<std::atomic<bool>>(false)) {}

// The cancel flag is raised first, then the core is cut off. A routine still suspended keeps its
// own share of the core and ends when it next checks either one.
RemoteConfigManager::~RemoteConfigManager() {
    Dispose();
    core->Detach();
}

bool RemoteConfigManager::FetchSuccessfulDuringThisSession() const {
    return core->fetchSuccessful.load();
}

Engine::Event<>& RemoteConfigManager::OnFetchStart() {
    return core->onFetchStart;
}

Engine::Event<>& RemoteConfigManager::OnFetchApplied() {
    return core->onFetchApplied;
}

// Returns once the routine is posted, without waiting for a result. The token is copied under its
// lock, so a concurrent Dispose either makes this throw or cancels the routine being started.
void RemoteConfigManager::FetchRemoteConfig() {
    std::shared_ptr<std::atomic<bool>> token;
    {
        std::lock_guard lock(tokenMutex);
        token = fetchTaskCancellationToken;
    }
    if (!token)
        throw Quorvane::ObjectDisposedException("The remote config manager has been disposed.");
    StartRoutine(core, std::move(token));
}

void RemoteConfigManager::Dispose() {
    std::lock_guard lock(tokenMutex);
    if (!fetchTaskCancellationToken)
        return;
    // Routines hold copies of this pointer, so the flag must be set before the manager drops its
    // own. The null pointer left behind marks the manager as disposed and makes a second call do
    // nothing.
    fetchTaskCancellationToken->store(true);
    fetchTaskCancellationToken.reset();
}

void RemoteConfigManager::StartRoutine(std::shared_ptr<Core> core, std::shared_ptr<std::atomic<bool>> token) {
    // The reference is taken before the pointer moves into the job. FetchRoutine takes both
    // pointers by value, so its coroutine frame keeps them after the job itself is destroyed.
    Core& target = *core;
    target.Post([core = std::move(core), token = std::move(token)] { (void)FetchRoutine(core, token); });
}

Engine::Task<> RemoteConfigManager::FetchRoutine(std::shared_ptr<Core> core,
                                                 std::shared_ptr<std::atomic<bool>> token) {
    try {
        // A fetch that starts after the manager was disposed (the game quit meanwhile) has nothing to do.
        if (token->load())
            co_return;
        if (!core->Available()) {
            Engine::Debug::LogError("Remote config disabled. Firebase unavailable.");
            co_return;
        }
        FetchAndActivateLocal(core);
        // At least one pass is made. While offline, a pass only waits and checks again; a fetch
        // that ends without success also waits before the next try.
        do {
            // Disposal during a wait is noticed here; throwing skips the test groups and the
            // success message below.
            if (token->load())
                throw Canceled();
            if (!core->HasConnection()) {
                Engine::Task<> wait = core->Delay();
                co_await wait;
            } else {
                Engine::Debug::Log("Fetching remote config...");
                try {
                    Engine::Task<bool> attempt = FetchAndActivateRemote(core, token);
                    bool successful = co_await attempt;
                    core->fetchSuccessful.store(successful);
                } catch (const FirebaseException& e) {
                    // Throttling while offline is the connection's fault: try again after the wait.
                    if (!IsThrottledException(e) || core->HasConnection())
                        throw;
                }
                if (!core->fetchSuccessful.load()) {
                    Engine::Task<> wait = core->Delay();
                    co_await wait;
                }
            }
        } while (!core->fetchSuccessful.load() && core->Available());
        core->EvaluateTestGroups();
        Engine::Debug::Log(
            Quorvane::StringExtensions::ToColor("Remote config applied", Quorvane::ColorPresets::Guacamole));
    } catch (const FirebaseException& e) {
        Engine::Debug::LogError(fmt::format("Firebase error while loading RemoteConfig. ErrorCode: {0}",
                                            ReasonName(e.ErrorCode())));
        // Throttling is an expected refusal, so it gets the line above but no exception log.
        if (!IsThrottledException(e))
            Engine::Debug::LogException(e);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Error while loading RemoteConfig.");
        Engine::Debug::LogException(e);
    }
}

// Makes values from an earlier fetch usable before any network access. The activation is not
// awaited, so setting the defaults does not depend on its outcome.
void RemoteConfigManager::FetchAndActivateLocal(const std::shared_ptr<Core>& core) {
    (void)ActivateFetched(core);
    core->SetDefaults();
}

Engine::Task<bool> RemoteConfigManager::FetchAndActivateRemote(std::shared_ptr<Core> core,
                                                               std::shared_ptr<std::atomic<bool>> token) {
    Engine::Task<> fetch = core->Fetch();
    co_await fetch;
    // The manager may have been disposed while the fetch was running; its values are then left
    // unactivated.
    if (token->load())
        throw Canceled();
    bool success = core->LastFetchStatus() == Platform::Firebase::LastFetchStatus::Success;
    if (success) {
        (void)ActivateFetched(core);
        // Set on a successful fetch whatever the activation does, since that is not awaited; a
        // failed activation therefore causes no new fetch.
        core->fetchSuccessful.store(true);
    }
    co_return success;
}

Engine::Task<> RemoteConfigManager::ActivateFetched(std::shared_ptr<Core> core) {
    // Lets the events be raised outside the try block, so an exception from a listener is not
    // logged as a failed activation. The activation's own result is ignored: even false, as when
    // nothing new was waiting, raises both events.
    bool activated = false;
    try {
        Engine::Task<bool> activation = core->Activate();
        co_await activation;
        activated = true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Remote config activation failed.");
        Engine::Debug::LogException(e);
    }
    if (!activated)
        co_return;
    core->onFetchStart.Invoke();
    // Listeners of the second event are called through the main thread's queue. The weak pointer
    // keeps a queued call from prolonging the core's life; if the core is gone by then, nothing is
    // raised.
    std::weak_ptr<Core> weak = core;
    Quorvane::Threading::MainThread::Schedule([weak] {
        if (auto alive = weak.lock())
            alive->onFetchApplied.Invoke();
    });
}

// Writes the text only when it returns Text; on NoValue the caller's string stays as it was.
// Errors are logged here and do not reach the caller.
RemoteConfigManager::Lookup RemoteConfigManager::GetText(const std::string& key, bool succeedOnDefaultValue,
                                                         std::string& text) {
    if (!firebaseManager.Available())
        return Lookup::NoValue;
    Platform::Firebase::ConfigValue value;
    // Tells the outer handler whether a value was read, so its log shows an empty value when the
    // read itself failed.
    bool obtained = false;
    try {
        try {
            value = remoteConfig.GetValue(key);
            obtained = true;
        } catch (const std::exception&) {
            Engine::Debug::LogError("Firebase failed to get value! " + key);
            throw;
        }
        // A value that came from the defaults rather than the server counts as missing unless the
        // caller accepts defaults.
        if (value.Source != Platform::Firebase::ValueSource::RemoteValue && !succeedOnDefaultValue) {
            return Lookup::NoValue;
        }
        text = value.StringValue;
        return Lookup::Text;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(
            fmt::format("Failed to get value from remote config. Key={0} Value={1} Exception={2}", key,
                        obtained ? value.StringValue : std::string(), Engine::ExceptionTypeName(e)));
        Engine::Debug::LogException(e);
        return Lookup::NoValue;
    }
}

void RemoteConfigManager::LogParseFailure(const std::string& key, const std::string& text,
                                          const std::string& typeName, const std::exception& e) {
    Engine::Debug::LogError(
        fmt::format("Failed to parse remote value. Key={0} Value={1} TargetType={2}", key, text, typeName));
    Engine::Debug::LogException(e);
}

// --- Hub ----------------------------------------------------------------------------------------------

void RemoteConfigHub::SetProvider(std::function<RemoteConfigManager*()> provider) {
    std::unique_lock lock(ProviderMutex());
    Provider() = std::move(provider);
}

// The provider is copied under the lock but called without it. The returned pointer is not
// protected against a later provider change; WithCurrent covers that case.
RemoteConfigManager* RemoteConfigHub::Current() {
    std::function<RemoteConfigManager*()> provider;
    {
        std::shared_lock lock(ProviderMutex());
        provider = Provider();
    }
    return provider ? provider() : nullptr;
}

// Holds the shared lock while the callback runs, which keeps the provider from being replaced
// meanwhile. The callback must not call the hub again, because std::shared_mutex cannot be locked
// twice by one thread. Returns false, without calling it, when there is no provider or no manager.
bool RemoteConfigHub::WithCurrent(const std::function<void(RemoteConfigManager&)>& use) {
    std::shared_lock lock(ProviderMutex());
    RemoteConfigManager* manager = Provider() ? Provider()() : nullptr;
    if (manager == nullptr)
        return false;
    use(*manager);
    return true;
}

}  // namespace Quorvane::RemoteConfig
