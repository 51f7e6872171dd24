#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace Platform::Crash {

/// The engine's own crash-report service: the user metadata filed with a crash report and the size of
/// the log buffer sent with it (the log's ring of recent entries). Safe from any thread.
class EngineCrashReporter {
public:
    void SetUserMetadata(const std::string& key, const std::string& value);
    /// The metadata as last set.
    std::map<std::string, std::string> UserMetadata() const;
    /// Keeps the latest `size` log entries for a report.
    void SetLogBufferSize(std::size_t size);

private:
    mutable std::mutex mutex;
    std::map<std::string, std::string> metadata;
};

}  // namespace Platform::Crash
