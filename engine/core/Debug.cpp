#include "engine/core/Debug.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/Exceptions.h"

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogType minimum = LogType::Log;
    bool console = true;
    std::ofstream file;
    std::map<int, Debug::Listener> listeners;
    int nextListener = 1;
    std::deque<LogEntry> ring;
    std::size_t ringSize = 15;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: logging stays usable during exit
    return *state;
}

void Write(LogType type, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (type < s.minimum) return;
    LogEntry entry{type, std::string(message)};
    if (s.console) {
        std::fprintf(stderr, "[%s] %s\n", Debug::TypeLabel(type), entry.message.c_str());
    }
    if (s.file.is_open()) {
        s.file << '[' << Debug::TypeLabel(type) << "] " << entry.message << '\n';
        s.file.flush();
    }
    if (s.ringSize > 0) {
        s.ring.push_back(entry);
        while (s.ring.size() > s.ringSize) s.ring.pop_front();
    }
    for (auto& [id, listener] : s.listeners) listener(entry);
}

std::string WithContext(std::string_view message, const Object* context);

}  // namespace

std::string ContextName(const Object* context);

namespace {
std::string WithContext(std::string_view message, const Object* context) {
    if (context == nullptr) return std::string(message);
    return std::string(message) + " (" + ContextName(context) + ")";
}
}  // namespace

void Debug::Log(std::string_view message, const Object* context) { Write(LogType::Log, WithContext(message, context)); }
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
    if (!e) return;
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
    if (text == "info") level = LogType::Log;
    else if (text == "warning") level = LogType::Warning;
    else if (text == "error") level = LogType::Error;
    else if (text == "exception") level = LogType::Exception;
    else return false;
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
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

int Debug::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextListener++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}
void Debug::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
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
    while (s.ring.size() > s.ringSize) s.ring.pop_front();
}

const char* Debug::TypeLabel(LogType type) {
    switch (type) {
        case LogType::Log: return "Info";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    return "Info";
}

}  // namespace Engine
