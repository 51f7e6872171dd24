#pragma once

#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "platform/crash/CrashlyticsSim.h"
#include "platform/remote_config/IFirebaseManager.h"

/// The hub's crash reporter: it forwards log lines, exceptions, custom keys and the user id to the
/// cloud crash reporter, holding the keys and the id back until the hub is available.
///
/// Keys, the id and log lines may come from any thread (the log's listeners run on the thread that
/// logs); the queue is locked. A forwarded log line never carries the user id or another value marked
/// sensitive, nor the value after a "token", "receipt", "display name" or "user id" label.
class FirebaseCrashlytics {
public:
    FirebaseCrashlytics(const Platform::Firebase::IFirebaseManager& hub,
                        Platform::Crash::CrashlyticsSim& crashlytics);
    /// Stops following the log.
    ~FirebaseCrashlytics();
    FirebaseCrashlytics(const FirebaseCrashlytics&) = delete;
    FirebaseCrashlytics& operator=(const FirebaseCrashlytics&) = delete;

    /// Whether the hub is available.
    bool DependencyAvailable() const;
    /// Follows the log (once, however often it is called), sets the waiting keys, then the user id
    /// given earlier.
    void Initialize();
    /// Sets every waiting key, oldest first.
    void ApplyPendingMetaData();
    /// Sets the key now when the hub is available (after the waiting ones), else queues it.
    void OnMetadataSet(const std::string& key, const std::string& value);
    /// Remembers the id; sets it now when the hub is available.
    void OnUserIdSet(const std::string& id);
    /// A log line of the crash reports, when the hub is available.
    void Log(const std::string& message);
    /// An exception record, when the hub is available.
    void LogException(const std::string& type, const std::string& message, const std::string& stackTrace);
    /// A text is never forwarded in a log line from now on.
    void AddSensitiveValue(const std::string& value);
    /// Forwards a log entry as "<type>: <text>"; exception entries are left out (the analytics facade
    /// reports them).
    void HandleLogMessage(const Engine::LogEntry& entry);
    /// Stops following the log.
    void Dispose();

    /// The text with the sensitive values masked.
    std::string Scrub(std::string text) const;

private:
    const Platform::Firebase::IFirebaseManager& hub;
    Platform::Crash::CrashlyticsSim& crashlytics;
    mutable std::mutex mutex;
    std::deque<std::pair<std::string, std::string>> metadataQueue;
    std::string userId;
    std::set<std::string> sensitive;
    int listener = 0;
};
