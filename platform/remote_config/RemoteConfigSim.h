#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Task.h"
#include "platform/remote_config/IRemoteConfigService.h"

namespace Platform::Firebase {

/// How one scripted fetch ends.
enum class FetchOutcome {
    Success,    ///< takes the server's values; status `Success`
    Failure,    ///< completes without an error; status `Failure`
    Pending,    ///< completes without an error; status `Pending`
    Throttled,  ///< faults with code 1 (`Throttled`); status `Failure`
    Error,      ///< faults with code 2 (`Error`); status `Failure`
    Hold,       ///< stays unfinished until `ReleaseHeldFetches`
};

/// Where the service completes its tasks.
enum class CompletionMode {
    Inline,     ///< before the call returns, on the caller's thread
    OwnThread,  ///< on the service's own thread, after the scripted latency
};

/// A local remote-config service.
///
/// The server's values are the JSON object in "remote-config.json" in the data folder (key → text; a
/// value that is not a string is taken as its compact JSON text), read at every fetch, with the values
/// set through `SetServerValue` on top. Fetched and active values are kept in
/// "remote-config-cache.json" beside it (written at activation, and when the service ends with a
/// fetch not yet kept), so a restart finds what an earlier run fetched. Fetch outcomes
/// come from the script queue of the test API, then from "fetchOutcomes" of "remote-config-script.json"
/// (names as in `FetchOutcome`, in lower case; that file may also set "latencyMs" and
/// "completion": "inline" or "thread"); when both are used up, fetches succeed.
class RemoteConfigSim final : public IRemoteConfigService {
public:
    static constexpr const char* ValuesFileName = "remote-config.json";
    static constexpr const char* ScriptFileName = "remote-config-script.json";
    static constexpr const char* CacheFileName = "remote-config-cache.json";
    /// The longest scripted latency; longer ones are cut to it.
    static constexpr std::chrono::milliseconds MaxLatency = std::chrono::hours(1);

    /// A service whose files live in `dataFolder`.
    explicit RemoteConfigSim(std::filesystem::path dataFolder);
    ~RemoteConfigSim() override;
    RemoteConfigSim(const RemoteConfigSim&) = delete;
    RemoteConfigSim& operator=(const RemoteConfigSim&) = delete;

    Engine::Task<> FetchAsync(std::chrono::seconds cacheExpiration) override;
    Engine::Task<bool> ActivateAsync() override;
    Engine::Task<> SetDefaultsAsync(std::map<std::string, std::string> defaults) override;
    ConfigValue GetValue(const std::string& key) const override;
    ConfigInfo Info() const override;

    /// Where later tasks complete; switching to `Inline` leaves queued completions on the thread.
    void SetCompletionMode(CompletionMode mode);
    /// How long the service's thread waits before completing each task (0 to MaxLatency).
    void SetLatency(std::chrono::milliseconds latency);
    /// Sets a server value, ahead of the values file.
    void SetServerValue(const std::string& key, std::string text);
    /// Drops a value set with `SetServerValue` (the file's value of the key shows again).
    void RemoveServerValue(const std::string& key);
    /// Queues the outcomes of the next fetches, after those already queued.
    void ScriptFetches(const std::vector<FetchOutcome>& outcomes);
    /// The next `count` fetches end with status `Failure`.
    void FailNextFetches(int count);
    /// The next `count` fetches fault as throttled.
    void ThrottleNextFetches(int count);
    /// The next activation faults with an error.
    void FailNextActivation();
    /// `GetValue` of the key throws while `fail` is set.
    void FailGetValue(const std::string& key, bool fail = true);
    /// Completes every held fetch with the outcome.
    void ReleaseHeldFetches(FetchOutcome outcome = FetchOutcome::Success);

    /// Fetches that are held now.
    int HeldFetchCount() const;
    /// Fetches asked for so far.
    int FetchCount() const;
    /// Activations asked for so far.
    int ActivationCount() const;
    /// The operations in the order they were asked for: "FetchAsync(0)", "ActivateAsync",
    /// "SetDefaultsAsync(n)" and the completions "Fetch:Success" … "Activate:true".
    std::vector<std::string> Journal() const;
    /// The id of the service's own thread (a default id until it has started).
    std::thread::id OwnThreadId() const;
    /// The values the service holds as active, key → text.
    std::map<std::string, std::string> ActiveValues() const;

private:
    void Record(std::string entry);
    FetchOutcome NextOutcome();
    void Complete(std::function<void()> completion);
    void CompleteFetch(FetchOutcome outcome, Engine::TaskCompletionSource<> source);
    void CompleteActivation(Engine::TaskCompletionSource<bool> source);
    std::map<std::string, std::string> ReadServerValues() const;
    void LoadScript();
    void LoadCache();
    void SaveCache() const;
    void ThreadLoop();
    /// Frame-locked runs: lets the thread complete every task due by the simulated clock and waits for it.
    bool Settle();
    /// The time completions are due by: the simulated wall clock in frame-locked runs, else a steady clock.
    static std::chrono::nanoseconds Now();

    std::filesystem::path folder;
    mutable std::recursive_mutex mutex;
    std::map<std::string, std::string> serverOverrides;
    std::optional<std::map<std::string, std::string>> fetched;
    std::map<std::string, std::string> active;
    std::map<std::string, std::string> defaults;
    std::set<std::string> failingKeys;
    Firebase::LastFetchStatus status = Firebase::LastFetchStatus::Pending;
    std::deque<FetchOutcome> scripted;
    std::deque<FetchOutcome> fileOutcomes;
    std::vector<Engine::TaskCompletionSource<>> held;
    bool failNextActivation = false;
    mutable bool cacheUnsaved = false;  // fetched values the cache file does not hold yet
    int fetches = 0;
    int activations = 0;
    std::vector<std::string> journal;

    CompletionMode mode = CompletionMode::Inline;
    std::chrono::milliseconds latency{0};
    mutable std::mutex threadMutex;
    std::condition_variable threadWake;
    std::multimap<std::chrono::nanoseconds, std::function<void()>> threadJobs;
    std::condition_variable threadIdle;
    bool stopping = false;
    // Frame-locked runs: the thread completes due tasks only while Settle waits for it.
    bool releasing = false;
    bool running = false;
    int settleToken = 0;
    std::thread thread;
    std::thread::id threadId;
};

}  // namespace Platform::Firebase
