#pragma once

#include <atomic>
#include <charconv>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "foundation/core/Exceptions.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/numbers/CultureInfo.h"
#include "foundation/threading/ITaskRunner.h"
#include "platform/remote_config/IFirebaseManager.h"
#include "platform/remote_config/IRemoteConfigService.h"

namespace Quorvane::RemoteConfig {

/// The game's client of the remote-config service: fetches the server's values, activates them, tells
/// the remote settings to take them (`OnFetchStart`) and answers typed lookups of single keys.
///
/// A fetch routine retries every 5 seconds until a fetch succeeds, waits while there is no connection,
/// and ends with log lines on throttling and other service errors; nothing it meets reaches a caller.
class RemoteConfigManager {
public:
    /// The wait between two attempts of a fetch routine, and between two connection checks.
    static constexpr std::chrono::milliseconds RetryDelay{5000};

    /// What the manager uses besides the hub.
    struct Services {
        /// The remote-config service; required, and it must outlive the manager.
        Platform::Firebase::IRemoteConfigService* remoteConfig = nullptr;
        /// Whether the device is online; unset counts as always online.
        std::function<bool()> hasConnection;
        /// Reports the player's test groups after a fetch routine; unset does nothing.
        std::function<void()> evaluateTestGroups;
        /// Where routines run and wait; unset is the process's task runner.
        Quorvane::Threading::ITaskRunner* taskRunner = nullptr;
    };

    /// A manager of the hub's remote-config service; the hub and the services must outlive it. Throws
    /// ArgumentNullException without a remote-config service.
    RemoteConfigManager(Platform::Firebase::IFirebaseManager& firebaseManager, Services services);
    /// Disposes when that has not happened; a routine still running afterwards finds the hub
    /// unavailable and the service gone, and ends without touching the manager.
    ~RemoteConfigManager();
    RemoteConfigManager(const RemoteConfigManager&) = delete;
    RemoteConfigManager& operator=(const RemoteConfigManager&) = delete;

    /// Starts one fetch routine on a worker and returns at once; each call starts another one.
    /// Throws ObjectDisposedException after `Dispose`.
    void FetchRemoteConfig();

    /// The activated value of `key` read as a T; false, with `output` empty, when the hub is unavailable,
    /// the value is not a fetched one (unless `succeedOnDefaultValue`), is empty, or does not read as a T.
    /// Never throws; problems are logged. The JSON text null yields true with an empty `output`.
    template <class T>
    bool TryGetValue(const std::string& key, bool succeedOnDefaultValue, std::optional<T>& output);

    /// False until a fetch from the server succeeded; each later attempt of a routine overwrites it.
    bool FetchSuccessfulDuringThisSession() const;
    /// Raised after every completed activation of fetched values, on the thread that completed it.
    Engine::Event<>& OnFetchStart();
    /// Raised on the main thread after the `OnFetchStart` handlers of an activation have returned.
    Engine::Event<>& OnFetchApplied();

    /// Cancels the running routines: each ends at its next cancellation check.
    void Dispose();

private:
    /// What the routines use, shared with them so that they never reach into a destroyed manager.
    struct Core;

    static Engine::Task<> FetchRoutine(std::shared_ptr<Core> core, std::shared_ptr<std::atomic<bool>> token);
    static Engine::Task<bool> FetchAndActivateRemote(std::shared_ptr<Core> core,
                                                     std::shared_ptr<std::atomic<bool>> token);
    static Engine::Task<> ActivateFetched(std::shared_ptr<Core> core);
    static void FetchAndActivateLocal(const std::shared_ptr<Core>& core);
    static void StartRoutine(std::shared_ptr<Core> core, std::shared_ptr<std::atomic<bool>> token);

    enum class Lookup { Text, NoValue };
    Lookup GetText(const std::string& key, bool succeedOnDefaultValue, std::string& text);
    template <class T>
    static bool TryCastRemoteValue(const std::string& key, const std::string& text, std::optional<T>& output);
    template <class T>
    static std::optional<T> ParseString(const std::string& text);
    static void LogParseFailure(const std::string& key, const std::string& text, const std::string& typeName,
                                const std::exception& e);

    Platform::Firebase::IFirebaseManager& firebaseManager;
    Platform::Firebase::IRemoteConfigService& remoteConfig;
    std::shared_ptr<Core> core;
    std::shared_ptr<std::atomic<bool>> fetchTaskCancellationToken;
    std::mutex tokenMutex;
};

/// Where the remote settings find the process's remote-config client (the Firebase hub's manager).
class RemoteConfigHub {
public:
    /// Sets how the current manager is found; start-up binds it to the Firebase hub. Null forgets it.
    /// Waits for the uses under way through `WithCurrent`, so once it has forgotten the provider the
    /// manager may be destroyed.
    static void SetProvider(std::function<RemoteConfigManager*()> provider);
    /// The current manager, or null when there is no hub; for the thread that owns the hub.
    static RemoteConfigManager* Current();
    /// Runs `use` with the current manager, which cannot be forgotten meanwhile; false, without running
    /// it, when there is none. For other threads (a refresh on the thread that completed a fetch).
    static bool WithCurrent(const std::function<void(RemoteConfigManager&)>& use);
};

namespace RemoteConfigDetail {
std::string_view Trim(std::string_view text);
bool ParseBoolean(std::string_view text);
}  // namespace RemoteConfigDetail

template <class T>
bool RemoteConfigManager::TryGetValue(const std::string& key, bool succeedOnDefaultValue,
                                      std::optional<T>& output) {
    output.reset();
    std::string text;
    if (GetText(key, succeedOnDefaultValue, text) != Lookup::Text)
        return false;
    return TryCastRemoteValue<T>(key, text, output);
}

template <class T>
bool RemoteConfigManager::TryCastRemoteValue(const std::string& key, const std::string& text,
                                             std::optional<T>& output) {
    output.reset();
    if (text.empty())
        return false;
    try {
        output = ParseString<T>(text);
        return true;
    } catch (const std::exception& e) {
        output.reset();
        LogParseFailure(key, text, Quorvane::Json::Detail::Demangle(typeid(T)), e);
        return false;
    }
}

template <class T>
std::optional<T> RemoteConfigManager::ParseString(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return RemoteConfigDetail::ParseBoolean(text);
    } else if constexpr (std::is_arithmetic_v<T>) {
        std::string_view trimmed = RemoteConfigDetail::Trim(text);
        T value{};
        auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
        if (error != std::errc() || end != trimmed.data() + trimmed.size()) {
            throw Quorvane::FormatException("The text \"" + text +
                                            "\" is not a number of the expected kind.");
        }
        return value;
    } else {
        Quorvane::CultureInfo::SetCurrentCulture(Quorvane::CultureInfo::InvariantCulture());
        return Quorvane::Json::Deserialize<std::optional<T>>(text);
    }
}

}  // namespace Quorvane::RemoteConfig
