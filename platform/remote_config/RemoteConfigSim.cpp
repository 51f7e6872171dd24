/*
 * Plays a remote-config server from files in a folder, with outcomes and values that tests can
 * script. A fetch reads the server values into a waiting set, an activation moves that set into
 * the active values and writes the cache, and GetValue reads the active values before the
 * defaults. Fetches, activations and new defaults finish through Complete, either inside the call
 * or after a delay on a thread of its own. One lock guards the values and the journal, another the
 * thread's jobs, and they are taken one after the other, never nested.
 */
#include "platform/remote_config/RemoteConfigSim.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonDepthLimit.h"
#include "engine/core/WallClock.h"
#include "platform/remote_config/FirebaseException.h"

namespace Platform::Firebase {
namespace {

using Json = nlohmann::json;

// A file that cannot be opened gives nullopt, which callers take as absent. An empty file gives an
// empty text instead, which then fails to parse as JSON.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

const char* OutcomeName(FetchOutcome outcome) {
    switch (outcome) {
        case FetchOutcome::Success:
            return "Success";
        case FetchOutcome::Failure:
            return "Failure";
        case FetchOutcome::Pending:
            return "Pending";
        case FetchOutcome::Throttled:
            return "Throttled";
        case FetchOutcome::Error:
            return "Error";
        case FetchOutcome::Hold:
            return "Hold";
    }
    // Reached only by a value outside the enumeration.
    return "Success";
}

// The name must be written in lower case: "throttled" is found, "Throttled" is not.
std::optional<FetchOutcome> ParseOutcome(const std::string& name) {
    for (FetchOutcome outcome : {FetchOutcome::Success, FetchOutcome::Failure, FetchOutcome::Pending,
                                 FetchOutcome::Throttled, FetchOutcome::Error, FetchOutcome::Hold}) {
        std::string lower = OutcomeName(outcome);
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == name)
            return outcome;
    }
    return std::nullopt;
}

/// The JSON value of an outside file's text; discarded when it is malformed or nests too deep.
Json ParseOutside(const std::string& text) {
    if (Engine::JsonDepthLimit::DepthOf(text) > Engine::JsonDepthLimit::MaxDepth)
        return Json(Json::value_t::discarded);
    // The last argument makes a syntax error return a discarded value instead of throwing, so
    // callers test for both kinds of bad text in one way.
    return Json::parse(text, nullptr, false);
}

/// A scripted delay as the service's clock can hold it.
std::chrono::milliseconds ClampedDelay(std::chrono::milliseconds delay) {
    // A negative delay becomes zero, so a due time never lies before the moment of queueing.
    return std::clamp(delay, std::chrono::milliseconds::zero(), RemoteConfigSim::MaxLatency);
}

/// The key → text pairs of a JSON object; a value that is not a string stands for its JSON text.
std::map<std::string, std::string> TextsOf(const Json& object) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : object.items()) {
        // A null counts as a missing key, so GetValue can fall back to the default. For example
        // {"a": 1, "b": null, "c": "x"} gives a = "1" and c = "x".
        if (value.is_null())
            continue;
        texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return texts;
}

// Writes each value as a JSON string, so TextsOf reads back exactly the same texts.
Json ObjectOf(const std::map<std::string, std::string>& texts) {
    Json object = Json::object();
    for (const auto& [key, text] : texts)
        object[key] = text;
    return object;
}

}  // namespace

RemoteConfigSim::RemoteConfigSim(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {
    Engine::RemoveStaleTemporaryFiles(folder / CacheFileName);
    LoadScript();
    LoadCache();
    // Registered last, when the script and cache are loaded; the loading takes no lock.
    settleToken = Engine::BackgroundWork::Register([this] { return Settle(); });
}

RemoteConfigSim::~RemoteConfigSim() {
    // Comes first so that no new Settle is asked of an object that is being taken down.
    Engine::BackgroundWork::Unregister(settleToken);
    {
        std::lock_guard lock(threadMutex);
        stopping = true;
    }
    // Both are needed: the thread sleeps on threadWake, a Settle in progress on threadIdle.
    threadWake.notify_all();
    threadIdle.notify_all();
    // There is a thread only if a completion was ever queued for it. A job already running is
    // finished before the join returns.
    if (thread.joinable())
        thread.join();
    // Completions that never ran, and held fetches, are dropped: their tasks are abandoned.
    threadJobs.clear();
    std::lock_guard lock(mutex);
    // Saves a fetch that was never activated, so that the next start can still activate it.
    if (cacheUnsaved)
        SaveCache();
}

void RemoteConfigSim::Record(std::string entry) {
    std::lock_guard lock(mutex);
    journal.push_back(std::move(entry));
}

Engine::Task<> RemoteConfigSim::FetchAsync(std::chrono::seconds cacheExpiration) {
    // Record takes the mutex itself, so it has to run before the block below that holds it.
    Record("FetchAsync(" + std::to_string(cacheExpiration.count()) + ")");
    Engine::TaskCompletionSource<> source;
    FetchOutcome outcome;
    {
        std::lock_guard lock(mutex);
        ++fetches;
        // Chosen at the call and not at completion, so overlapping fetches use up the script in
        // call order.
        outcome = NextOutcome();
        if (outcome == FetchOutcome::Hold) {
            // No completion is queued here. ReleaseHeldFetches finishes the task through this
            // copy, and any latency starts counting only then.
            held.push_back(source);
            return source.GetTask();
        }
    }
    // In inline mode the task is already finished when it is returned.
    Complete([this, outcome, source] { CompleteFetch(outcome, source); });
    return source.GetTask();
}

// The caller must hold the mutex. Outcomes scripted by calls go before those of the script file:
// with Failure scripted and Throttled in the file, three fetches give Failure, Throttled, Success.
FetchOutcome RemoteConfigSim::NextOutcome() {
    if (!scripted.empty()) {
        FetchOutcome outcome = scripted.front();
        scripted.pop_front();
        return outcome;
    }
    if (!fileOutcomes.empty()) {
        FetchOutcome outcome = fileOutcomes.front();
        fileOutcomes.pop_front();
        return outcome;
    }
    return FetchOutcome::Success;
}

// Changes the state under the lock and settles the task afterwards. Failure and Pending finish the
// task without an error and show only in Info, while Throttled and Error fault it.
void RemoteConfigSim::CompleteFetch(FetchOutcome outcome, Engine::TaskCompletionSource<> source) {
    std::exception_ptr error;
    {
        std::lock_guard lock(mutex);
        journal.push_back(std::string("Fetch:") + OutcomeName(outcome));
        switch (outcome) {
            case FetchOutcome::Success:
            // Hold does not normally get here, as FetchAsync keeps such fetches back and
            // ReleaseHeldFetches refuses that outcome.
            case FetchOutcome::Hold:
                try {
                    // The new set replaces a waiting one as a whole. If reading throws, the
                    // assignment does not happen and the earlier set can still be activated.
                    fetched = ReadServerValues();
                    status = Firebase::LastFetchStatus::Success;
                    // Kept at the activation that usually follows, or when the service ends.
                    cacheUnsaved = true;
                } catch (const FirebaseException&) {
                    status = Firebase::LastFetchStatus::Failure;
                    error = std::current_exception();
                }
                break;
            case FetchOutcome::Failure:
                status = Firebase::LastFetchStatus::Failure;
                break;
            case FetchOutcome::Pending:
                status = Firebase::LastFetchStatus::Pending;
                break;
            case FetchOutcome::Throttled:
                status = Firebase::LastFetchStatus::Failure;
                error = std::make_exception_ptr(FirebaseException(
                    static_cast<int>(FetchFailureReason::Throttled), "Fetch throttled by the server."));
                break;
            case FetchOutcome::Error:
                status = Firebase::LastFetchStatus::Failure;
                error = std::make_exception_ptr(
                    FirebaseException(static_cast<int>(FetchFailureReason::Error), "Fetch failed."));
                break;
        }
    }
    // Completed outside the lock: the continuations may call back into the service.
    if (error)
        source.TrySetException(error);
    else
        source.TrySetResult();
}

Engine::Task<bool> RemoteConfigSim::ActivateAsync() {
    Record("ActivateAsync");
    Engine::TaskCompletionSource<bool> source;
    {
        std::lock_guard lock(mutex);
        // Counts calls, including those whose activation later fails.
        ++activations;
    }
    Complete([this, source] { CompleteActivation(source); });
    return source.GetTask();
}

void RemoteConfigSim::CompleteActivation(Engine::TaskCompletionSource<bool> source) {
    bool activated = false;
    bool failed = false;
    {
        std::lock_guard lock(mutex);
        // A forced failure leaves the fetched values waiting, so the next activation can still
        // take them.
        if (failNextActivation) {
            failNextActivation = false;
            failed = true;
            journal.push_back("Activate:failed");
        } else {
            if (fetched) {
                active = std::move(*fetched);
                // Moving out of the optional does not empty it. Without the reset, the next
                // activation would overwrite the active values with the moved-from map.
                fetched.reset();
                activated = true;
            }
            // The second condition also retries a save that failed earlier, even when there is
            // nothing new to activate.
            if (activated || cacheUnsaved)
                SaveCache();
            journal.push_back(activated ? "Activate:true" : "Activate:false");
        }
    }
    if (failed) {
        source.TrySetException(std::make_exception_ptr(
            FirebaseException(static_cast<int>(FetchFailureReason::Error), "Activation failed.")));
    } else {
        source.TrySetResult(activated);
    }
}

Engine::Task<> RemoteConfigSim::SetDefaultsAsync(std::map<std::string, std::string> values) {
    Record("SetDefaultsAsync(" + std::to_string(values.size()) + ")");
    Engine::TaskCompletionSource<> source;
    // Shared, so copying the completion does not copy the whole map.
    auto shared = std::make_shared<std::map<std::string, std::string>>(std::move(values));
    Complete([this, source, shared]() mutable {
        {
            std::lock_guard lock(mutex);
            // Takes effect at completion: until then GetValue answers from the old defaults. The
            // old map is replaced, not merged.
            defaults = std::move(*shared);
        }
        source.TrySetResult();
    });
    return source.GetTask();
}

ConfigValue RemoteConfigSim::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex);
    // Checked first, so a failing key throws even when it has an active value or a default.
    if (failingKeys.count(key) != 0) {
        throw FirebaseException(static_cast<int>(FetchFailureReason::Error),
                                "Could not read the value of " + key);
    }
    // Presence decides, not content: an active empty text is still returned as a remote value.
    if (auto it = active.find(key); it != active.end())
        return {it->second, ValueSource::RemoteValue};
    if (auto it = defaults.find(key); it != defaults.end())
        return {it->second, ValueSource::DefaultValue};
    return {std::string(), ValueSource::StaticValue};
}

ConfigInfo RemoteConfigSim::Info() const {
    std::lock_guard lock(mutex);
    return ConfigInfo{status};
}

// Must be called without the mutex, because it locks it and an inline completion locks it again.
// Mode and latency are copied here, so later changes do not touch a completion already queued.
void RemoteConfigSim::Complete(std::function<void()> completion) {
    CompletionMode current;
    std::chrono::milliseconds wait;
    {
        std::lock_guard lock(mutex);
        current = mode;
        wait = latency;
    }
    if (current == CompletionMode::Inline) {
        completion();
        return;
    }
    {
        std::lock_guard lock(threadMutex);
        // Started on first use, under threadMutex so that two callers cannot both start it.
        if (!thread.joinable())
            thread = std::thread([this] { ThreadLoop(); });
        // Jobs are ordered by due time, not by call: one queued with 500 ms is overtaken by one
        // queued right after it with 100 ms.
        threadJobs.emplace(Now() + wait, std::move(completion));
    }
    // When frame locked, a job waits for Settle to release it, so waking the thread now would
    // serve nothing.
    if (!Engine::BackgroundWork::FrameLocked())
        threadWake.notify_all();
}

// Due times and the checks against them must come from the same clock, so both go through here.
// The steady clock is not moved by changes to the system time.
std::chrono::nanoseconds RemoteConfigSim::Now() {
    if (Engine::BackgroundWork::FrameLocked())
        return Engine::WallClock::Now().time_since_epoch();
    return std::chrono::steady_clock::now().time_since_epoch();
}

// Lets the thread run the jobs that are due and blocks until they are done. Returns false at once
// when nothing is due, true when it waited for work.
bool RemoteConfigSim::Settle() {
    std::unique_lock lock(threadMutex);
    // Reads threadJobs, so threadMutex must be held; the wait below holds it whenever it tests the
    // condition.
    auto due = [&] { return !threadJobs.empty() && threadJobs.begin()->first <= Now(); };
    if (!due() || !thread.joinable())
        return false;
    releasing = true;
    threadWake.notify_all();
    // A job leaves threadJobs before it runs, so running has to be tested too. Jobs that a
    // completion queues and that are due by then are waited for as well.
    threadIdle.wait(lock, [&] { return stopping || (!due() && !running); });
    releasing = false;
    return true;
}

void RemoteConfigSim::ThreadLoop() {
    std::unique_lock lock(threadMutex);
    threadId = std::this_thread::get_id();
    while (true) {
        // Tested before each job, so jobs left over at destruction do not run.
        if (stopping)
            return;
        if (threadJobs.empty()) {
            // Lets a waiting Settle test its condition again before this thread sleeps.
            threadIdle.notify_all();
            threadWake.wait(lock);
            continue;
        }
        auto due = threadJobs.begin()->first;
        if (Engine::BackgroundWork::FrameLocked()) {
            // When frame locked, time alone does not start a job: Settle must also have opened the
            // gate.
            if (!releasing || Now() < due) {
                threadIdle.notify_all();
                threadWake.wait(lock);
                continue;
            }
        } else if (Now() < due) {
            // Loops back instead of running the job, because an earlier one may have arrived.
            // While it waits for a job due in 500 ms, a new one due in 100 ms wakes it and becomes
            // the first.
            threadWake.wait_for(lock, due - Now());
            continue;
        }
        auto job = std::move(threadJobs.begin()->second);
        threadJobs.erase(threadJobs.begin());
        running = true;
        // The job takes the other lock, and its continuations may call Complete, which needs this
        // one.
        lock.unlock();
        job();
        // Destroys what the job captured while unlocked and before running is cleared, so Settle
        // does not return while it still exists.
        job = nullptr;
        lock.lock();
        running = false;
        threadIdle.notify_all();
    }
}

void RemoteConfigSim::SetCompletionMode(CompletionMode value) {
    std::lock_guard lock(mutex);
    mode = value;
}

void RemoteConfigSim::SetLatency(std::chrono::milliseconds value) {
    std::lock_guard lock(mutex);
    latency = ClampedDelay(value);
}

// Seen from the next successful fetch on; the active values change only after an activation.
void RemoteConfigSim::SetServerValue(const std::string& key, std::string text) {
    std::lock_guard lock(mutex);
    serverOverrides[key] = std::move(text);
}

// Removes only the override, so a value for the key in the values file shows again at the next
// fetch.
void RemoteConfigSim::RemoveServerValue(const std::string& key) {
    std::lock_guard lock(mutex);
    serverOverrides.erase(key);
}

// Appends to the outcomes still waiting and does not replace them.
void RemoteConfigSim::ScriptFetches(const std::vector<FetchOutcome>& outcomes) {
    std::lock_guard lock(mutex);
    scripted.insert(scripted.end(), outcomes.begin(), outcomes.end());
}

// These fetches finish without an error and report the failure through Info only. A negative count
// is taken as 0, as the cast would otherwise turn -1 into a huge size.
void RemoteConfigSim::FailNextFetches(int count) {
    ScriptFetches(
        std::vector<FetchOutcome>(static_cast<std::size_t>(std::max(count, 0)), FetchOutcome::Failure));
}

// Unlike FailNextFetches, the tasks fault, with the Throttled code 1.
void RemoteConfigSim::ThrottleNextFetches(int count) {
    ScriptFetches(
        std::vector<FetchOutcome>(static_cast<std::size_t>(std::max(count, 0)), FetchOutcome::Throttled));
}

void RemoteConfigSim::FailNextActivation() {
    std::lock_guard lock(mutex);
    // A flag and not a count: set twice before an activation, it still fails just one.
    failNextActivation = true;
}

// Stays in force for the key until called again with fail set to false.
void RemoteConfigSim::FailGetValue(const std::string& key, bool fail) {
    std::lock_guard lock(mutex);
    if (fail)
        failingKeys.insert(key);
    else
        failingKeys.erase(key);
}

void RemoteConfigSim::ReleaseHeldFetches(FetchOutcome outcome) {
    // Releasing with Hold changes nothing; the fetches stay held.
    if (outcome == FetchOutcome::Hold)
        return;
    std::vector<Engine::TaskCompletionSource<>> released;
    {
        std::lock_guard lock(mutex);
        // Emptied before completing, since Complete needs the mutex. A continuation that starts
        // another held fetch adds it to the new list, not to the one being walked.
        released.swap(held);
    }
    for (auto& source : released)
        Complete([this, outcome, source] { CompleteFetch(outcome, source); });
}

int RemoteConfigSim::HeldFetchCount() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(held.size());
}

int RemoteConfigSim::FetchCount() const {
    std::lock_guard lock(mutex);
    return fetches;
}

int RemoteConfigSim::ActivationCount() const {
    std::lock_guard lock(mutex);
    return activations;
}

std::vector<std::string> RemoteConfigSim::Journal() const {
    std::lock_guard lock(mutex);
    return journal;
}

// The thread stores its id itself when it starts. Until then this is the default id, which equals
// that of no running thread.
std::thread::id RemoteConfigSim::OwnThreadId() const {
    std::lock_guard lock(threadMutex);
    return threadId;
}

std::map<std::string, std::string> RemoteConfigSim::ActiveValues() const {
    std::lock_guard lock(mutex);
    return active;
}

// The caller must hold the mutex. The file is read again at each successful fetch, so an edit
// shows at the next one; without a file the overrides alone make up the values.
std::map<std::string, std::string> RemoteConfigSim::ReadServerValues() const {
    std::map<std::string, std::string> values;
    if (auto text = ReadFile(folder / ValuesFileName)) {
        Json json = ParseOutside(*text);
        if (json.is_discarded() || !json.is_object()) {
            throw FirebaseException(static_cast<int>(FetchFailureReason::Error),
                                    std::string(ValuesFileName) +
                                        " is not a JSON object of key → text (or it nests "
                                        "deeper than " +
                                        std::to_string(Engine::JsonDepthLimit::MaxDepth) + " levels)");
        }
        values = TextsOf(json);
    }
    // Applied last, so an override wins over the same key in the file.
    for (const auto& [key, text] : serverOverrides)
        values[key] = text;
    return values;
}

// Runs in the constructor only, hence without a lock. A field that is missing or has the wrong
// type leaves its setting unchanged.
void RemoteConfigSim::LoadScript() {
    auto text = ReadFile(folder / ScriptFileName);
    if (!text)
        return;
    Json json = ParseOutside(*text);
    if (json.is_discarded() || !json.is_object()) {
        Engine::Debug::LogWarning(std::string(ScriptFileName) + " is not a JSON object; it is ignored.");
        return;
    }
    if (auto it = json.find("latencyMs"); it != json.end() && it->is_number_integer()) {
        // 2^63 ms and more would overflow the clock: the delay is cut to MaxLatency while still a count.
        const std::int64_t most = MaxLatency.count();
        // The parser stores non-negative integers as unsigned, and 2^63 read as signed would turn
        // negative. So unsigned values are cut before the cast, and signed ones are clamped, -5 to
        // 0.
        const std::int64_t wanted = it->is_number_unsigned()
                                        ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                              it->get<std::uint64_t>(), static_cast<std::uint64_t>(most)))
                                        : std::clamp<std::int64_t>(it->get<std::int64_t>(), 0, most);
        latency = std::chrono::milliseconds(wanted);
    }
    if (auto it = json.find("completion"); it != json.end() && it->is_string()) {
        // Any text other than exactly "thread" selects inline completion.
        mode = it->get<std::string>() == "thread" ? CompletionMode::OwnThread : CompletionMode::Inline;
    }
    if (auto it = json.find("fetchOutcomes"); it != json.end() && it->is_array()) {
        // Unknown names are skipped and the rest keep their order: ["hold", "nope", "error"]
        // queues Hold, then Error.
        for (const auto& name : *it) {
            auto outcome = name.is_string() ? ParseOutcome(name.get<std::string>()) : std::nullopt;
            if (outcome)
                fileOutcomes.push_back(*outcome);
            else
                Engine::Debug::LogWarning("Unknown fetch outcome in " + std::string(ScriptFileName) + ": " +
                                          name.dump());
        }
    }
}

// Runs in the constructor only. A missing cache is normal and passes without a warning, and the
// three fields are read independently of each other.
void RemoteConfigSim::LoadCache() {
    auto text = ReadFile(folder / CacheFileName);
    if (!text)
        return;
    Json json = ParseOutside(*text);
    if (json.is_discarded() || !json.is_object()) {
        Engine::Debug::LogWarning(
            std::string(CacheFileName) + " is unreadable (malformed, or nested deeper than " +
            std::to_string(Engine::JsonDepthLimit::MaxDepth) + " levels); starting without fetched values.");
        return;
    }
    if (auto it = json.find("active"); it != json.end() && it->is_object())
        active = TextsOf(*it);
    // Values fetched but not activated in an earlier run wait again, so ActivateAsync can take
    // them without a new fetch.
    if (auto it = json.find("fetched"); it != json.end() && it->is_object())
        fetched = TextsOf(*it);
    if (auto it = json.find("lastFetchStatus"); it != json.end() && it->is_number_integer()) {
        int value = it->get<int>();
        // The range of LastFetchStatus; a 7, for instance, leaves the status as it was.
        if (value >= 0 && value <= 2)
            status = static_cast<Firebase::LastFetchStatus>(value);
    }
}

// The caller must hold the mutex. "fetched" is left out when nothing waits for activation, and
// LoadCache then leaves it unset.
void RemoteConfigSim::SaveCache() const {
    Json json = Json::object();
    json["active"] = ObjectOf(active);
    if (fetched)
        json["fetched"] = ObjectOf(*fetched);
    json["lastFetchStatus"] = static_cast<int>(status);
    try {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        Engine::WriteFileAtomically(folder / CacheFileName, json.dump());
        // Cleared only after the write has returned. If it throws, a save that was pending stays
        // pending for the next activation or the destructor.
        cacheUnsaved = false;
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("Could not keep the fetched remote values: ") + e.what());
    }
}

}  // namespace Platform::Firebase
