/*
 * Builds the local services on one data folder and simulates the dependency check on a clock that
 * the caller moves. A check takes its script when it is asked, then is answered at once or waits
 * in `pending` until SetNow reaches its due time and answers it inline or on a separate thread.
 * The analytics calls add lines to the same journal as the checks. One non-recursive mutex guards
 * the script, the pending checks, the threads, the journal and the analytics values; answers are
 * given with it released.
 */
#include "platform/firebase/FirebaseSim.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonDepthLimit.h"
#include "engine/core/WallClock.h"
#include "platform/common/StandInFiles.h"
#include "platform/remote_config/FirebaseException.h"

namespace Platform::Firebase {

namespace {
/// The longest scripted delay; longer ones are cut to it.
constexpr double MaxDelaySeconds = 3600.0 * 24;
}  // namespace

FirebaseSim::FirebaseSim(std::filesystem::path folder)
    : dataFolder(std::move(folder)),
      remoteConfig(std::make_unique<RemoteConfigSim>(dataFolder)),
      crashlytics(dataFolder),
      messaging(std::make_unique<::Platform::Notifications::PushSim>(dataFolder)) {
    auto [cloudRoot, faults] = ReadCloudScript(dataFolder);
    // With no data folder the root stays empty, and the services below get empty paths; appending
    // "cloud" to an empty path would name a folder in the working directory instead.
    if (cloudRoot.empty() && !dataFolder.empty())
        cloudRoot = dataFolder / "cloud";
    auth = std::make_unique<::Platform::Auth::AuthSim>(
        dataFolder, cloudRoot.empty() ? std::filesystem::path() : cloudRoot / "accounts.json");
    // The user callback reads `auth` through `this`, so `auth` is created first; it is also
    // declared before `storage` and therefore destroyed after it.
    storage = std::make_unique<::Platform::Storage::FolderObjectStore>(
        cloudRoot.empty() ? std::filesystem::path() : cloudRoot / "objects",
        [this] {
            auto user = auth->CurrentUser();
            return user ? user->UserId : std::string();
        },
        [] { return Engine::WallClock::Now(); });
    for (auto& fault : faults)
        storage->AddFault(std::move(fault));
}

FirebaseSim::CloudScript FirebaseSim::ReadCloudScript(const std::filesystem::path& dataFolder) {
    CloudScript read;
    if (dataFolder.empty())
        return read;
    try {
        // The root is stored before the faults are parsed, so a bad "faults" entry still leaves
        // the named root in force.
        if (auto script = ReadScriptFile(dataFolder / CloudScriptFileName)) {
            if (script->contains("root"))
                read.root = script->at("root").get<std::string>();
            if (script->contains("faults"))
                read.faults =
                    ::Platform::Storage::FolderObjectStore::ParseFaults(script->at("faults").dump());
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("[FirebaseSim] ") + CloudScriptFileName +
                                  " cannot be read: " + e.what());
    }
    return read;
}

FirebaseSim::~FirebaseSim() {
    std::vector<std::thread> threads;
    {
        // The threads are taken out under the lock but joined without it, because a join with the
        // mutex held would deadlock if an answering thread came to need it.
        std::lock_guard lock(mutex);
        threads.swap(answerers);
    }
    for (auto& thread : threads)
        thread.join();
}

void FirebaseSim::SetCheckScript(CheckScript value) {
    std::lock_guard lock(mutex);
    script = value;
}

// Expects the mutex to be held, since it reads `script`. The file's result is not stored, so each
// check without a set script reads the file again and sees edits made in between.
FirebaseSim::CheckScript FirebaseSim::ReadScript() const {
    if (script)
        return *script;
    CheckScript read;
    if (dataFolder.empty())
        return read;
    auto path = dataFolder / ScriptFileName;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return read;
    try {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Engine::JsonDepthLimit::Check(text, ScriptFileName);
        auto json = nlohmann::json::parse(text);
        if (!json.is_object())
            throw std::runtime_error("not an object");
        if (auto at = json.find("dependencyStatus"); at != json.end()) {
            // An unknown status rejects the whole file, while a wrongly typed value in one of the
            // fields below just leaves that field's default.
            if (!at->is_string() || !ParseDependencyStatus(at->get<std::string>(), read.status))
                throw std::runtime_error("unknown dependencyStatus");
        }
        // A delay of -2 becomes 0 and one of 100000 becomes 86400. Scripts given to SetCheckScript
        // do not pass through this clamp.
        if (auto at = json.find("delaySeconds"); at != json.end() && at->is_number())
            read.delaySeconds = std::clamp(at->get<double>(), 0.0, MaxDelaySeconds);
        if (auto at = json.find("throws"); at != json.end() && at->is_boolean())
            read.throws = at->get<bool>();
        if (auto at = json.find("completion"); at != json.end() && at->is_string())
            read.ownThread = at->get<std::string>() == "thread";
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("[FirebaseSim] ") + ScriptFileName +
                                  " cannot be used and is ignored: " + e.what());
        return {};
    }
    return read;
}

Engine::Task<DependencyStatus> FirebaseSim::CheckAndFixDependenciesAsync() {
    Pending check;
    // The task is fetched first because `check`, with its source, may be moved into `pending`
    // below.
    auto task = check.source.GetTask();
    bool answerNow = false;
    double current = 0;
    {
        std::lock_guard lock(mutex);
        journal.emplace_back("CheckAndFixDependenciesAsync");
        check.script = ReadScript();
        current = clock.Now();
        // Asked at 12 with a delay of 0.5, the check falls due at 12.5. Later script changes do
        // not affect it, as it carries its own copy.
        check.due = current + check.script.delaySeconds;
        answerNow = check.script.delaySeconds <= 0 && !check.script.ownThread;
        if (!answerNow) {
            pending.push_back(std::move(check));
            // The clock has to learn the new earliest due time, or SetNow would return early and
            // leave this check waiting.
            clock.DueAtEarliestOf(pending);
        }
    }
    if (answerNow)
        Answer(check);
    else
        SetNow(current);
    return task;
}

void FirebaseSim::SetNow(double seconds) {
    // Every frame moves the clock; only one that reaches a pending check takes the lock.
    if (!clock.Advance(seconds))
        return;
    std::vector<Pending> due;
    {
        std::lock_guard lock(mutex);
        const double now = clock.Now();
        // Checks are collected in the order they were asked, not by due time: if one due at 5 was
        // asked before one due at 3, a jump to 6 answers the one due at 5 first.
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->due <= now) {
                due.push_back(std::move(*it));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        clock.DueAtEarliestOf(pending);
        for (auto& check : due) {
            // The thread is kept in `answerers` so that the destructor can join it.
            if (check.script.ownThread)
                answerers.emplace_back([check = std::move(check)]() mutable { Answer(check); });
        }
        // Moving a check into its thread merely copies the plain `script` fields, so `ownThread`
        // is still readable here. Without this step the loop below would answer the moved-from
        // checks as well.
        std::erase_if(due, [](const Pending& check) { return check.script.ownThread; });
    }
    for (auto& check : due)
        Answer(check);
}

// Takes no lock and touches nothing but the check it is given, so it can run on the caller's
// thread or on an answering one. A scripted throw takes precedence over the status.
void FirebaseSim::Answer(Pending& check) {
    if (check.script.throws)
        check.source.TrySetException(
            std::make_exception_ptr(FirebaseException(-1, "The dependency check failed to run.")));
    else
        check.source.TrySetResult(check.script.status);
}

// Locks the mutex itself, so a caller must not hold it. That is why the setters below close their
// own locked block first, and why CheckAndFixDependenciesAsync, which holds the lock, writes to
// the journal directly.
void FirebaseSim::Note(std::string line) {
    std::lock_guard lock(mutex);
    journal.push_back(std::move(line));
}

void FirebaseSim::SetAnalyticsCollectionEnabled(bool enabled) {
    {
        std::lock_guard lock(mutex);
        collectionEnabled = enabled;
    }
    Note(std::string("SetAnalyticsCollectionEnabled ") + (enabled ? "True" : "False"));
}

void FirebaseSim::SetSessionTimeoutDuration(std::chrono::seconds duration) {
    {
        std::lock_guard lock(mutex);
        sessionTimeout = duration;
    }
    // The count is in whole seconds: a timeout of 30 minutes is journalled as
    // "SetSessionTimeoutDuration 1800".
    Note("SetSessionTimeoutDuration " + std::to_string(duration.count()));
}

bool FirebaseSim::AnalyticsCollectionEnabled() const {
    std::lock_guard lock(mutex);
    return collectionEnabled;
}

std::optional<std::chrono::seconds> FirebaseSim::SessionTimeoutDuration() const {
    std::lock_guard lock(mutex);
    return sessionTimeout;
}

// The property is kept nowhere but in the journal, so setting one name twice leaves two lines.
void FirebaseSim::SetUserProperty(const std::string& name, const std::string& value) {
    Note("SetUserProperty " + name + "=" + value);
}

std::vector<std::string> FirebaseSim::Journal() const {
    std::lock_guard lock(mutex);
    return journal;
}

}  // namespace Platform::Firebase
