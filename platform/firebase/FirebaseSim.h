#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Task.h"
#include "platform/auth/AuthSim.h"
#include "platform/common/DueClock.h"
#include "platform/crash/CrashlyticsSim.h"
#include "platform/firebase/DependencyStatus.h"
#include "platform/firebase/FunctionsHost.h"
#include "platform/notifications/PushSim.h"
#include "platform/remote_config/RemoteConfigSim.h"
#include "platform/storage/FolderObjectStore.h"

namespace Platform::Firebase {

/// The local Firebase app: the dependency check, the analytics collection switches and user properties,
/// and the services behind it (remote config, callable functions, crash reports). Logged analytics events
/// go to the "firebase" analytics recorder.
///
/// The check answers with a scripted status once `delay` seconds of the sim's clock (`SetNow`) have
/// passed since it was asked, or fails with a FirebaseException. The script comes from the test API
/// (`SetCheckScript`), else from "firebase-script.json" in the data folder:
/// {"dependencyStatus": "Available" | "UnavilableMissing" | …, "delaySeconds": 0.5, "throws": false,
///  "completion": "inline" | "thread"}; without either the check answers `Available` at once. With
/// "inline" the answer comes on the thread that moves the clock past the delay; with "thread" on the
/// sim's own thread. A file that cannot be read is logged once and ignored.
class FirebaseSim {
public:
    static constexpr const char* ScriptFileName = "firebase-script.json";

    struct CheckScript {
        DependencyStatus status = DependencyStatus::Available;
        double delaySeconds = 0;
        bool throws = false;
        bool ownThread = false;
    };

    /// What "cloud-script.json" names: the cloud root (empty when it names none, or an empty one: "cloud" in
    /// the data folder, never the working folder) and the storage faults.
    struct CloudScript {
        std::filesystem::path root;
        std::vector<::Platform::Storage::FolderObjectStore::Fault> faults;
    };
    static constexpr const char* CloudScriptFileName = "cloud-script.json";

    /// A sim whose files live in `dataFolder` (none: in memory only).
    explicit FirebaseSim(std::filesystem::path dataFolder);
    /// Reads "cloud-script.json" in `dataFolder` without acting on it; a file that cannot be read is
    /// logged and what was read before the fault is kept.
    static CloudScript ReadCloudScript(const std::filesystem::path& dataFolder);
    ~FirebaseSim();
    FirebaseSim(const FirebaseSim&) = delete;
    FirebaseSim& operator=(const FirebaseSim&) = delete;

    /// Replaces the script (file or default) for the checks asked from now on.
    void SetCheckScript(CheckScript script);
    /// Starts a check; the task completes as the script says. Safe from any thread.
    Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    /// Moves the sim's clock (seconds); answers every check whose delay has passed.
    void SetNow(double seconds);

    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetSessionTimeoutDuration(std::chrono::seconds duration);
    bool AnalyticsCollectionEnabled() const;
    std::optional<std::chrono::seconds> SessionTimeoutDuration() const;
    /// Firebase Analytics' SetUserProperty.
    void SetUserProperty(const std::string& name, const std::string& value);

    RemoteConfigSim& RemoteConfig() { return *remoteConfig; }
    FunctionsHost& Functions() { return functions; }
    Crash::CrashlyticsSim& Crashlytics() { return crashlytics; }
    /// The identity service. Its account table lies in the cloud root (see Storage).
    ::Platform::Auth::AuthSim& Auth() { return *auth; }
    /// The storage bucket: the folder "objects" of the cloud root, which "cloud-script.json" names
    /// ({"root": "/shared/folder", "faults": [...]}, the faults of FolderObjectStore::ParseFaults); devices
    /// whose scripts name one root are devices of one account. Without a script: "cloud" in the data folder.
    ::Platform::Storage::FolderObjectStore& Storage() { return *storage; }
    /// The messaging service push messages come through.
    ::Platform::Notifications::PushSim& Messaging() { return *messaging; }
    /// What the sim was asked, oldest first ("CheckAndFixDependenciesAsync", "SetAnalyticsCollectionEnabled
    /// True", "SetUserProperty user_buyer=False" …).
    std::vector<std::string> Journal() const;

private:
    struct Pending {
        Engine::TaskCompletionSource<DependencyStatus> source;
        double due = 0;
        CheckScript script;
    };
    CheckScript ReadScript() const;
    void Note(std::string line);
    static void Answer(Pending& pending);

    std::filesystem::path dataFolder;
    std::unique_ptr<RemoteConfigSim> remoteConfig;
    FunctionsHost functions;
    Crash::CrashlyticsSim crashlytics;
    std::unique_ptr<::Platform::Notifications::PushSim> messaging;
    std::unique_ptr<::Platform::Auth::AuthSim> auth;
    std::unique_ptr<::Platform::Storage::FolderObjectStore> storage;
    mutable std::mutex mutex;
    std::optional<CheckScript> script;
    std::vector<Pending> pending;
    std::vector<std::thread> answerers;
    std::vector<std::string> journal;
    // The clock, and the earliest due of the pending checks (set under the lock).
    DueClock clock;
    bool collectionEnabled = false;
    std::optional<std::chrono::seconds> sessionTimeout;
};

}  // namespace Platform::Firebase
