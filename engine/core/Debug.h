#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

/// Severity of a log entry, lowest first.
enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3 };

/// One entry as delivered to listeners and kept in the crash ring buffer.
struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    /// Where an exception entry was logged (one frame per line, innermost first); empty for the other
    /// types. The same call path gives the same text for the life of the process.
    std::string stackTrace;
};

/// The engine's log: stderr, an optional file, listeners and a ring buffer of the latest entries.
///
/// Safe from any thread. Listeners run on the thread that logs, one call at a time, outside the lock of
/// the log's files: a listener may log, and what it logs reaches the listeners too (nested at most a few
/// levels deep, so two listeners cannot feed each other for ever). Once RemoveListener returns, the
/// listener is not called again.
class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    /// Logs the exception's type and text at exception level.
    static void LogException(const std::exception& e, const Object* context = nullptr);
    static void LogException(std::exception_ptr e, const Object* context = nullptr);

    /// Entries below this level are dropped everywhere (stderr, file, listeners, ring buffer).
    static void SetMinimumLevel(LogType level);
    static LogType MinimumLevel();
    /// Parses "info", "warning", "error", "exception"; false for anything else.
    static bool ParseLevel(std::string_view text, LogType& level);

    /// Whether entries are echoed to stderr (tests turn it off while they capture).
    static void SetConsoleOutput(bool enabled);
    /// Appends every entry to the file; an empty path closes it. The file is kept under a bound (see
    /// SetLogRotation), checked when it is opened and as it grows.
    static void SetLogFile(const std::string& path);
    /// The log file's bound: once it holds maxFileBytes it becomes "<file>.1", the older ones move up
    /// to "<file>.<keptFiles>" (the oldest is dropped) and a new file starts, so the log takes at most
    /// about (keptFiles + 1) × maxFileBytes.
    static void SetLogRotation(std::uintmax_t maxFileBytes, int keptFiles);
    static constexpr std::uintmax_t DefaultLogFileBytes = 2 * 1024 * 1024;
    static constexpr int DefaultKeptLogFiles = 3;

    using Listener = std::function<void(const LogEntry&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    /// The most recent entries, oldest first; the capacity is 15 unless changed.
    static std::vector<LogEntry> RecentEntries();
    static void SetRingBufferSize(std::size_t size);

    static const char* TypeLabel(LogType type);
};

}  // namespace Engine
