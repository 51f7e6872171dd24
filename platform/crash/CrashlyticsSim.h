#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsRecorder.h"

namespace Platform::Crash {

/// The local crash reporter: custom keys, the user id, log lines and exception records, each kept in
/// memory and appended as one JSON line to "crash/crashlytics.jsonl" below the data folder
/// ({"time", "thread", "name": "SetCustomKey" | "SetUserId" | "Log" | "LogException", "params"}).
/// Safe from any thread.
class CrashlyticsSim {
public:
    /// An empty data folder keeps the records in memory only.
    explicit CrashlyticsSim(std::filesystem::path dataFolder);

    void SetCustomKey(const std::string& key, const std::string& value);
    void SetUserId(const std::string& id);
    void Log(const std::string& message);
    void LogException(const std::string& type, const std::string& message, const std::string& stackTrace);

    /// The custom keys as last set.
    std::map<std::string, std::string> CustomKeys() const;
    /// The user id as last set; empty before.
    std::string UserId() const;
    /// Every record, oldest first.
    std::vector<Analytics::RecordedEvent> Records() const { return recorder.Captured(); }
    /// Waits until every record is in the file.
    void Flush() { recorder.Flush(); }
    const std::filesystem::path& File() const { return recorder.File(); }

private:
    Analytics::AnalyticsRecorder recorder;
    mutable std::mutex mutex;
    std::map<std::string, std::string> keys;
    std::string userId;
};

}  // namespace Platform::Crash
