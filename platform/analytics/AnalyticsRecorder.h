#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/AnalyticsValue.h"

namespace Platform::Analytics {

/// One event as a service received it.
struct RecordedEvent {
    std::chrono::system_clock::time_point Time;
    /// The thread that handed the event over ("main" for the thread the recorder calls main).
    std::string Thread;
    std::string Name;
    Parameters Params;
};

/// The local stand-in of one analytics service (Firebase, the engine's analytics, Facebook, Singular,
/// GameAnalytics): it keeps every event in memory for tests and appends it as one JSON line
/// ({"time", "thread", "name", "params"}) to "analytics/<service>.jsonl" below the data folder.
///
/// `Record` only queues the line; a writer thread of the recorder appends the queued lines in batches,
/// so a report costs the frame no file work. Safe to call from any thread.
class AnalyticsRecorder {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// Writes to `<dataFolder>/analytics/<service>.jsonl`; an empty data folder keeps the events in memory
    /// only. `clock` gives each event's time (the engine's wall clock when empty).
    AnalyticsRecorder(std::string service, std::filesystem::path dataFolder, Clock clock = {});
    ~AnalyticsRecorder();
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    /// Receives one event; the caller may hand its parameters over.
    void Record(std::string name, Parameters params);
    /// Waits until every event recorded so far is in the file.
    void Flush();
    /// The events received so far, oldest first (at most `CaptureLimit`, the newest kept).
    std::vector<RecordedEvent> Captured() const;
    /// The names of the events received so far, oldest first.
    std::vector<std::string> CapturedNames() const;
    /// Forgets the captured events (the file keeps them).
    void ClearCapture();
    /// Names the calling thread "main" in the journal.
    void SetMainThread(std::thread::id id);
    const std::string& Service() const { return service; }
    const std::filesystem::path& File() const { return file; }

    static constexpr std::size_t CaptureLimit = 100000;

private:
    void WriteLoop();
    std::string ThreadName() const;

    std::string service;
    std::filesystem::path file;
    Clock clock;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable written;
    // One copy of each event, shared by the capture and the writer's queue.
    std::deque<std::shared_ptr<const RecordedEvent>> capture;
    std::vector<std::shared_ptr<const RecordedEvent>> pending;
    std::size_t queuedCount = 0;
    std::size_t writtenCount = 0;
    std::thread::id mainThread;
    bool stopping = false;
    bool flushRequested = false;
    std::thread writer;
};

}  // namespace Platform::Analytics
