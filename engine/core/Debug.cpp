#include "engine/core/Debug.h"

#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/Exceptions.h"

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogType minimum = LogType::Log;
    bool console = true;
    std::ofstream file;
    std::filesystem::path filePath;
    std::uintmax_t fileBytes = 0;
    std::uintmax_t maxFileBytes = Debug::DefaultLogFileBytes;
    int keptLogFiles = Debug::DefaultKeptLogFiles;
    std::deque<LogEntry> ring;
    std::size_t ringSize = 15;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: logging stays usable during exit
    return *state;
}

/// The listeners have a lock of their own, taken while they are called: the calls of two threads never
/// overlap, and RemoveListener waits for a call in progress. It is recursive, so a listener may log.
struct ListenerState {
    struct Entry {
        Debug::Listener listener;
        bool removed = false;
    };
    std::recursive_mutex mutex;
    std::map<int, std::shared_ptr<Entry>> listeners;
    int nextListener = 1;
};

ListenerState& Listeners() {
    static ListenerState* state = new ListenerState();  // never destroyed, as the log's own state
    return *state;
}

/// How deeply the calling thread is inside listener calls.
thread_local int listenerDepth = 0;
constexpr int MaxListenerDepth = 3;

void Deliver(const LogEntry& entry) {
    if (listenerDepth >= MaxListenerDepth)
        return;
    auto& l = Listeners();
    std::lock_guard lock(l.mutex);
    std::vector<std::shared_ptr<ListenerState::Entry>> snapshot;
    snapshot.reserve(l.listeners.size());
    for (auto& [id, listener] : l.listeners)
        snapshot.push_back(listener);
    ++listenerDepth;
    for (auto& listener : snapshot) {
        if (listener->removed)
            continue;
        try {
            listener->listener(entry);
        } catch (...) {
            // A listener's failure must not stop the log or the other listeners.
        }
    }
    --listenerDepth;
}

/// The frames above the log call, as "binary(+offset)" lines; addresses are left out so the text only
/// depends on the call path.
std::string CaptureStackTrace() {
    constexpr int MaxFrames = 24;
    constexpr int OwnFrames = 3;  // this function, Write and the LogException overload
    void* frames[MaxFrames];
    int count = backtrace(frames, MaxFrames);
    if (count <= OwnFrames)
        return {};
    std::unique_ptr<char*, decltype(&std::free)> symbols(
        backtrace_symbols(frames + OwnFrames, count - OwnFrames), &std::free);
    if (!symbols)
        return {};
    std::string trace;
    for (int i = 0; i < count - OwnFrames; ++i) {
        std::string_view line(symbols.get()[i]);
        if (auto at = line.find(" ["); at != std::string_view::npos)
            line = line.substr(0, at);
        if (auto slash = line.rfind('/', line.find('(')); slash != std::string_view::npos)
            line = line.substr(slash + 1);
        trace.append(line).push_back('\n');
    }
    return trace;
}

std::filesystem::path Numbered(const std::filesystem::path& path, int number) {
    return path.string() + "." + std::to_string(number);
}

/// Moves the file to `kept`; a file larger than `bytes` (a log of a version without a bound) keeps only
/// its last `bytes`, so every kept file stays within the bound.
void KeepTail(const std::filesystem::path& file, const std::filesystem::path& kept, std::uintmax_t bytes) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec)
        return;
    if (size <= bytes) {
        std::filesystem::rename(file, kept, ec);
        return;
    }
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(size - bytes));
    std::ofstream out(kept, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
}

/// With the lock held: the file becomes "<file>.1", older ones move up one, the oldest is dropped.
void Rotate(LogState& s) {
    std::error_code ec;
    std::filesystem::remove(Numbered(s.filePath, s.keptLogFiles), ec);
    for (int number = s.keptLogFiles - 1; number >= 1; --number) {
        std::filesystem::rename(Numbered(s.filePath, number), Numbered(s.filePath, number + 1), ec);
    }
    if (s.keptLogFiles > 0)
        KeepTail(s.filePath, Numbered(s.filePath, 1), s.maxFileBytes);
    std::filesystem::remove(s.filePath, ec);
}

/// With the lock held: opens the file to append, rotating it first when it has reached its bound.
void OpenLogFile(LogState& s) {
    std::error_code ec;
    auto size = std::filesystem::file_size(s.filePath, ec);
    if (!ec && size >= s.maxFileBytes) {
        Rotate(s);
        size = 0;
    }
    s.fileBytes = ec ? 0 : size;
    s.file.open(s.filePath, std::ios::app);
}

void Write(LogType type, std::string_view message) {
    auto& s = State();
    std::unique_lock lock(s.mutex);
    if (type < s.minimum)
        return;
    LogEntry entry{type, std::string(message),
                   type == LogType::Exception ? CaptureStackTrace() : std::string()};
    if (s.console) {
        std::fprintf(stderr, "[%s] %s\n", Debug::TypeLabel(type), entry.message.c_str());
    }
    if (s.file.is_open()) {
        s.file << '[' << Debug::TypeLabel(type) << "] " << entry.message << '\n';
        s.file.flush();
        s.fileBytes += entry.message.size() + std::char_traits<char>::length(Debug::TypeLabel(type)) + 4;
        if (s.fileBytes >= s.maxFileBytes) {
            s.file.close();
            OpenLogFile(s);
        }
    }
    if (s.ringSize > 0) {
        s.ring.push_back(entry);
        while (s.ring.size() > s.ringSize)
            s.ring.pop_front();
    }
    lock.unlock();
    Deliver(entry);
}

std::string WithContext(std::string_view message, const Object* context);

}  // namespace

std::string ContextName(const Object* context);

namespace {
std::string WithContext(std::string_view message, const Object* context) {
    if (context == nullptr)
        return std::string(message);
    return std::string(message) + " (" + ContextName(context) + ")";
}
}  // namespace

void Debug::Log(std::string_view message, const Object* context) {
    Write(LogType::Log, WithContext(message, context));
}
void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(LogType::Warning, WithContext(message, context));
}
void Debug::LogError(std::string_view message, const Object* context) {
    Write(LogType::Error, WithContext(message, context));
}
void Debug::LogException(const std::exception& e, const Object* context) {
    Write(LogType::Exception, WithContext(std::string(ExceptionTypeName(e)) + ": " + e.what(), context));
}
void Debug::LogException(std::exception_ptr e, const Object* context) {
    if (!e)
        return;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex, context);
    } catch (...) {
        Write(LogType::Exception, WithContext("Unknown exception", context));
    }
}

void Debug::SetMinimumLevel(LogType level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}
LogType Debug::MinimumLevel() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.minimum;
}
bool Debug::ParseLevel(std::string_view text, LogType& level) {
    if (text == "info")
        level = LogType::Log;
    else if (text == "warning")
        level = LogType::Warning;
    else if (text == "error")
        level = LogType::Error;
    else if (text == "exception")
        level = LogType::Exception;
    else
        return false;
    return true;
}

void Debug::SetConsoleOutput(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

void Debug::SetLogFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open())
        s.file.close();
    s.filePath = path;
    if (!path.empty())
        OpenLogFile(s);
}

void Debug::SetLogRotation(std::uintmax_t maxFileBytes, int keptFiles) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.maxFileBytes = std::max<std::uintmax_t>(maxFileBytes, 1);
    s.keptLogFiles = std::max(keptFiles, 0);
}

int Debug::AddListener(Listener listener) {
    auto& l = Listeners();
    std::lock_guard lock(l.mutex);
    int id = l.nextListener++;
    auto entry = std::make_shared<ListenerState::Entry>();
    entry->listener = std::move(listener);
    l.listeners.emplace(id, std::move(entry));
    return id;
}
void Debug::RemoveListener(int id) {
    auto& l = Listeners();
    std::lock_guard lock(l.mutex);
    auto found = l.listeners.find(id);
    if (found == l.listeners.end())
        return;
    found->second->removed = true;
    l.listeners.erase(found);
}

std::vector<LogEntry> Debug::RecentEntries() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return {s.ring.begin(), s.ring.end()};
}
void Debug::SetRingBufferSize(std::size_t size) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.ringSize = size;
    while (s.ring.size() > s.ringSize)
        s.ring.pop_front();
}

const char* Debug::TypeLabel(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Info";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "Info";
}

}  // namespace Engine
