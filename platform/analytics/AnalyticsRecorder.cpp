/*
 * Keeps reported events in a bounded in-memory list and, given a data folder, also appends them to
 * a JSON-lines file. Record builds one immutable event on the caller's thread and shares it
 * between the capture and the pending queue; the writer thread takes the queue under the mutex,
 * then formats and writes with the mutex released. Flush compares queuedCount with writtenCount to
 * learn when the events before it have been handled. The destructor lets the writer empty the
 * queue before it joins.
 */
#include "platform/analytics/AnalyticsRecorder.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/WallClock.h"

namespace Platform::Analytics {

namespace {

std::string IsoTime(std::chrono::system_clock::time_point time) {
    // Rounding down keeps the milliseconds between 0 and 999 even before 1970: half a second
    // before the epoch becomes second -1 plus 500 ms, written 1969-12-31T23:59:59.500Z.
    auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time - seconds).count();
    std::time_t t = std::chrono::system_clock::to_time_t(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(millis));
    return buffer;
}

nlohmann::json ToJson(const Value& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

std::string JournalLine(const RecordedEvent& event) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : event.Params)
        params[key] = ToJson(value);
    nlohmann::json line = {
        {"time", IsoTime(event.Time)}, {"thread", event.Thread}, {"name", event.Name}, {"params", params}};
    // Outside input may hold invalid UTF-8; it is replaced rather than refused, so a report never throws.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

AnalyticsRecorder::AnalyticsRecorder(std::string service, std::filesystem::path dataFolder, Clock clock)
    : service(std::move(service)), clock(clock ? std::move(clock) : Clock(&Engine::WallClock::Now)) {
    // The parameter `service` has already been moved from, so the file name needs the member.
    if (!dataFolder.empty())
        file = dataFolder / "analytics" / (this->service + ".jsonl");
    // Started last, because the writer reads `file` without the lock.
    writer = std::thread([this] { WriteLoop(); });
}

AnalyticsRecorder::~AnalyticsRecorder() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    writer.join();
}

void AnalyticsRecorder::Record(std::string name, Parameters params) {
    // Built before the lock is taken: ThreadName locks the same non-recursive mutex.
    auto event = std::make_shared<const RecordedEvent>(
        RecordedEvent{clock(), ThreadName(), std::move(name), std::move(params)});
    // Declared before the lock, so a dropped event is freed after the mutex is released.
    std::shared_ptr<const RecordedEvent> dropped;
    std::lock_guard lock(mutex);
    if (!file.empty()) {
        // The line is formatted by the writer thread, off the caller's frame.
        pending.push_back(event);
        ++queuedCount;
    }
    if (capture.size() == CaptureLimit) {
        dropped = std::move(capture.front());
        capture.pop_front();
    }
    capture.push_back(std::move(event));
}

void AnalyticsRecorder::Flush() {
    std::unique_lock lock(mutex);
    // The target is fixed here, so events recorded during the wait do not prolong it; without a
    // file it is 0 and the wait ends at once.
    std::size_t target = queuedCount;
    flushRequested = true;
    wake.notify_all();
    written.wait(lock, [&] { return writtenCount >= target; });
}

std::vector<RecordedEvent> AnalyticsRecorder::Captured() const {
    std::lock_guard lock(mutex);
    std::vector<RecordedEvent> events;
    events.reserve(capture.size());
    for (const auto& event : capture)
        events.push_back(*event);
    return events;
}

std::vector<std::string> AnalyticsRecorder::CapturedNames() const {
    std::lock_guard lock(mutex);
    std::vector<std::string> names;
    names.reserve(capture.size());
    for (const auto& event : capture)
        names.push_back(event->Name);
    return names;
}

void AnalyticsRecorder::ClearCapture() {
    std::deque<std::shared_ptr<const RecordedEvent>> cleared;
    {
        std::lock_guard lock(mutex);
        cleared.swap(capture);
    }
}

void AnalyticsRecorder::SetMainThread(std::thread::id id) {
    std::lock_guard lock(mutex);
    mainThread = id;
}

// Call it without holding the mutex. Until SetMainThread is called, mainThread is the empty id,
// which equals no running thread.
std::string AnalyticsRecorder::ThreadName() const {
    auto id = std::this_thread::get_id();
    {
        std::lock_guard lock(mutex);
        if (id == mainThread)
            return "main";
    }
    // Each thread's name is made once.
    static thread_local const std::string name =
        "thread-" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000);
    return name;
}

void AnalyticsRecorder::WriteLoop() {
    std::unique_lock lock(mutex);
    bool reported = false;
    while (true) {
        wake.wait_for(lock, std::chrono::milliseconds(200),
                      [&] { return stopping || flushRequested || pending.size() >= 256; });
        flushRequested = false;
        if (!pending.empty()) {
            std::vector<std::shared_ptr<const RecordedEvent>> batch;
            batch.swap(pending);
            // Counts exactly up to this batch. If 3 events are taken and 2 more arrive during the
            // write, queuedCount is 5 but writtenCount becomes 3, so a Flush waiting for 5 stays
            // for the next round.
            std::size_t upTo = queuedCount;
            lock.unlock();
            std::error_code error;
            std::filesystem::create_directories(file.parent_path(), error);
            std::ofstream out(file, std::ios::app | std::ios::binary);
            for (const auto& event : batch)
                out << JournalLine(*event) << '\n';
            out.flush();
            // A failed open also leaves the stream in error, so this one test covers opening and
            // writing.
            if (!out && !reported) {
                reported = true;
                Engine::Debug::LogWarning("The analytics journal " + file.string() + " cannot be written.");
            }
            lock.lock();
            writtenCount = upTo;
            written.notify_all();
        } else {
            writtenCount = queuedCount;
            written.notify_all();
        }
        if (stopping && pending.empty())
            return;
    }
}

}  // namespace Platform::Analytics
