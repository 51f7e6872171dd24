#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

class IAnalyticsManager;

/// Turns every exception the log receives into one "LogException" report of the analytics facade (and
/// an exception record of the crash reporter), once per stack trace for the life of the process.
/// Entries arrive on the thread that logs, also concurrently; the set of reported traces is locked.
class AnalyticsCrashHandler {
public:
    /// An exception rebuilt from a log entry: its message is the entry's text, its stack trace the entry's.
    class LogException : public Engine::Exception {
    public:
        LogException(const std::string& message, std::string stackTrace)
            : Engine::Exception(message), trace(std::move(stackTrace)) {}
        const char* TypeName() const noexcept override { return "LogException"; }
        const std::string& StackTrace() const { return trace; }

    private:
        std::string trace;
    };

    using RecordException = std::function<void(const LogException&)>;

    /// Follows the log from the next turn of `schedule` (the main thread's queue), so it starts once the
    /// facade exists. `recordException` files the exception with the crash reporter; may be unset.
    AnalyticsCrashHandler(IAnalyticsManager& analytics, std::function<void(std::function<void()>)> schedule,
                          RecordException recordException = {});
    /// Stops following the log.
    ~AnalyticsCrashHandler();
    AnalyticsCrashHandler(const AnalyticsCrashHandler&) = delete;
    AnalyticsCrashHandler& operator=(const AnalyticsCrashHandler&) = delete;

    void HandleLogMessage(const Engine::LogEntry& entry);

    static constexpr const char* Description = "Possible uncaught LogException!";

private:
    struct Core {
        std::mutex mutex;
        std::set<std::string> exceptions;
        int listener = 0;
        bool stopped = false;
    };
    IAnalyticsManager& analytics;
    RecordException recordException;
    /// Shared with the scheduled subscription, which may run after the handler is gone.
    std::shared_ptr<Core> core = std::make_shared<Core>();
};
