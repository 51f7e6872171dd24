/*
 * Keeps a device's notifications in memory and mirrors them to a JSON file, so a later run finds
 * what an earlier one scheduled. The constructor reads that file and the optional script, then
 * moves whatever has meanwhile fallen due to the displayed list. Public calls that change the
 * channels or lists do so under one mutex, add a journal line and rewrite the file. FireDue, meant
 * for each frame, checks an atomic due time before it takes the lock, then raises its events after
 * releasing it. Device hands out one tray per process and data folder unless SetDevice has
 * installed another.
 */
#include "platform/notifications/NotificationTraySim.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonDepthLimit.h"
#include "engine/core/WallClock.h"
#include "platform/common/FolderDevice.h"
#include "platform/common/StandInFiles.h"

namespace Platform::Notifications {

namespace {

using Json = nlohmann::json;
using TimePoint = std::chrono::system_clock::time_point;

// Fire times are written as ISO 8601 UTC with milliseconds, so a tester can read and edit the file.
std::string IsoText(TimePoint time) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    // Rounds down for times before 1970 too, where plain division would round towards zero and
    // leave negative milliseconds. For ms = -1 this gives second -1 and millis 999, written as
    // 1969-12-31T23:59:59.999Z.
    const std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    const long long millis = ms - static_cast<long long>(seconds) * 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03lldZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

std::optional<TimePoint> ParseIso(const std::string& text) {
    std::tm utc{};
    int millis = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Returns how many fields were read. The milliseconds may be missing: "2030-01-02T03:04:05Z"
    // reads six fields and is accepted, while a date without a time reads three and is refused.
    const int read = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d.%dZ", &year, &month, &day, &hour, &minute,
                                 &second, &millis);
    if (read < 6)
        return std::nullopt;
    // A year or month far beyond the clock's ends is cut to one that is still beyond them, so that the
    // subtractions below cannot overflow.
    constexpr int far = 1'000'000;
    utc.tm_year = std::clamp(year, -far, far) - 1900;
    utc.tm_mon = std::clamp(month, -far, far) - 1;
    utc.tm_mday = day;
    utc.tm_hour = hour;
    utc.tm_min = minute;
    utc.tm_sec = second;
    // Reads the fields as UTC, the inverse of gmtime_r in IsoText; mktime would shift them by the
    // local time zone. Fields out of range carry over, so month 13 becomes January of the next
    // year.
    const std::time_t seconds = timegm(&utc);
    // A time the clock cannot hold (it spans about 1678 to 2262) is taken as its nearest end, so a
    // reminder set for the far future stays in the future.
    using std::chrono::milliseconds;
    constexpr auto earliest = std::chrono::duration_cast<milliseconds>(TimePoint::min().time_since_epoch());
    constexpr auto latest = std::chrono::duration_cast<milliseconds>(TimePoint::max().time_since_epoch());
    // Cut to one second past either end: near enough that the multiplication by 1000 below cannot
    // overflow, far enough that the second clamp lands exactly on the end. Both cuts come before
    // the conversion to the clock's own unit, which could overflow.
    const auto whole =
        std::clamp<std::int64_t>(seconds, earliest.count() / 1000 - 1, latest.count() / 1000 + 1);
    const auto since = std::clamp(milliseconds(whole * 1000 + (read == 7 ? millis : 0)), earliest, latest);
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(since));
}

Json ToJson(const NotificationRecord& r) {
    Json j = {{"title", r.Title},         {"text", r.Text},
              {"subtitle", r.Subtitle},   {"intentData", r.IntentData},
              {"group", r.Group},         {"shouldAutoCancel", r.ShouldAutoCancel},
              {"smallIcon", r.SmallIcon}, {"largeIcon", r.LargeIcon}};
    // An unset optional is written as null, which RecordFrom takes as unset again.
    j["number"] = r.Number ? Json(*r.Number) : Json();
    j["fireTime"] = r.FireTime ? Json(IsoText(*r.FireTime)) : Json();
    return j;
}

template <class T>
T Read(const Json& j, const char* key, T fallback) {
    // A missing key and a null both give the fallback, so older or hand-written files may leave
    // keys out. A value of the wrong type throws instead, and the callers' catch blocks in Load
    // and ReadScript deal with it.
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return fallback;
    // Numbers are range-checked: a bare conversion of 1e300 or 2^40 is undefined or wraps around.
    if constexpr (std::is_same_v<T, int>) {
        return IntFrom(*it, key);
    } else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) {
        T numbers;
        // Taken as raw JSON values first, so that each element passes the range check; a value
        // that is not an array throws here.
        for (const auto& number : it->get<std::vector<Json>>())
            numbers.push_back(Int64From(number, key));
        return numbers;
    } else {
        return it->get<T>();
    }
}

NotificationRecord RecordFrom(const Json& j) {
    NotificationRecord r;
    r.Title = Read<std::string>(j, "title", "");
    r.Text = Read<std::string>(j, "text", "");
    r.Subtitle = Read<std::string>(j, "subtitle", "");
    r.IntentData = Read<std::string>(j, "intentData", "");
    r.Group = Read<std::string>(j, "group", "");
    r.ShouldAutoCancel = Read<bool>(j, "shouldAutoCancel", false);
    r.SmallIcon = Read<std::string>(j, "smallIcon", "");
    r.LargeIcon = Read<std::string>(j, "largeIcon", "");
    // Unlike the fields above, a number or fire time of another JSON type counts as unset and does
    // not throw.
    if (auto it = j.find("number"); it != j.end() && it->is_number_integer())
        r.Number = IntFrom(*it, "number");
    // Text that ParseIso refuses leaves the fire time empty, and Due treats such an entry as due
    // at once.
    if (auto it = j.find("fireTime"); it != j.end() && it->is_string())
        r.FireTime = ParseIso(it->get<std::string>());
    return r;
}

// The id and channel sit beside the record's own keys in one flat object, which is why EntryFrom
// passes the same object to RecordFrom. The script's "launchedFrom" has this shape too.
Json ToJson(const TrayEntry& e) {
    Json j = ToJson(e.Record);
    j["id"] = e.Id;
    j["channel"] = e.Channel;
    return j;
}

TrayEntry EntryFrom(const Json& j) {
    TrayEntry e;
    e.Record = RecordFrom(j);
    e.Id = Read<int>(j, "id", 0);
    e.Channel = Read<std::string>(j, "channel", "");
    return e;
}

Json ToJson(const NotificationChannel& c) {
    return {{"id", c.Id},
            {"name", c.Name},
            {"description", c.Description},
            {"importance", c.Importance},
            {"canBypassDnd", c.CanBypassDnd},
            {"canShowBadge", c.CanShowBadge},
            {"enableLights", c.EnableLights},
            {"enableVibration", c.EnableVibration},
            {"vibrationPattern", c.VibrationPattern},
            {"lockScreenVisibility", c.LockScreenVisibility}};
}

// The fallbacks repeat the member defaults of NotificationChannel; change both together. The keys
// must match those ToJson writes.
NotificationChannel ChannelFrom(const Json& j) {
    NotificationChannel c;
    c.Id = Read<std::string>(j, "id", "");
    c.Name = Read<std::string>(j, "name", "");
    c.Description = Read<std::string>(j, "description", "");
    c.Importance = Read<int>(j, "importance", 3);
    c.CanBypassDnd = Read<bool>(j, "canBypassDnd", false);
    c.CanShowBadge = Read<bool>(j, "canShowBadge", false);
    c.EnableLights = Read<bool>(j, "enableLights", false);
    c.EnableVibration = Read<bool>(j, "enableVibration", false);
    c.VibrationPattern = Read<std::vector<std::int64_t>>(j, "vibrationPattern", {});
    c.LockScreenVisibility = Read<int>(j, "lockScreenVisibility", 0);
    return c;
}

// Nothing for an empty path or a file that does not exist. Malformed text, an empty file included,
// throws from the parser, so callers need a catch. The depth check works on the raw text and has
// to come before the parse.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file) {
    std::error_code error;
    if (file.empty() || !std::filesystem::exists(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    Engine::JsonDepthLimit::Check(content, file.filename().string());
    return Json::parse(content);
}

void EraseId(std::vector<TrayEntry>& list, int id) {
    std::erase_if(list, [id](const TrayEntry& e) { return e.Id == id; });
}

// An entry without a fire time is due at any moment, and one whose time equals now is already due.
bool Due(const TrayEntry& e, TimePoint now) {
    return !e.Record.FireTime || *e.Record.FireTime <= now;
}

// Not owned: whoever passes a tray to SetDevice keeps it alive until another, or null, is
// installed. It takes precedence over `made`, which is owned here. deviceMutex guards both
// pointers.
NotificationTraySim* installed = nullptr;
std::unique_ptr<NotificationTraySim> made;
std::mutex deviceMutex;
FolderDevice<NotificationTraySim> remembered;

}  // namespace

NotificationTraySim::NotificationTraySim(std::filesystem::path dataFolder, Clock clockValue)
    : folder(std::move(dataFolder)), clock(std::move(clockValue)) {
    if (!clock)
        clock = [] { return Engine::WallClock::Now(); };
    Load();
    ReadScript();
    // What fell due while the application was not running has been shown meanwhile.
    std::lock_guard lock(mutex);
    // The entries are dropped without raising events, since nobody can have subscribed during
    // construction.
    auto due = TakeDue();
    if (!due.empty())
        Save();
    // Save notes the time as well, but runs only if something was due. Without this call, loaded
    // entries that still wait would leave nextDue at "nothing scheduled", and FireDue would pass
    // them over.
    NoteNextDue();
}

NotificationTraySim& NotificationTraySim::Device() {
    // Read before the folder is, so if the path changes in between, the tray is remembered under
    // the older version.
    const std::uint64_t version = Engine::Application::PersistentDataPathVersion();
    if (NotificationTraySim* found = remembered.Find(version))
        return *found;
    std::lock_guard lock(deviceMutex);
    if (installed != nullptr) {
        remembered.Remember(installed, version);
        return *installed;
    }
    // A process keeps one data folder; tests that start a fresh process in another get a fresh tray.
    const auto& folder = Engine::Application::persistentDataPath();
    if (!made || made->folder != folder) {
        // Forgotten before the old tray is destroyed by the assignment below, so no pointer to it
        // stays behind. References from earlier Device calls end with that tray; do not keep them
        // across a change of data folder.
        remembered.Forget();
        made = std::make_unique<NotificationTraySim>(folder);
    }
    remembered.Remember(made.get(), version);
    return *made;
}

// Null also destroys the tray Device made itself, so the next use reads the folder afresh.
// Installing a tray leaves the made one in place, unanswered while the other is installed.
void NotificationTraySim::SetDevice(NotificationTraySim* tray) {
    std::lock_guard lock(deviceMutex);
    remembered.Forget();
    installed = tray;
    if (tray == nullptr)
        made.reset();
}

void NotificationTraySim::Load() {
    if (folder.empty())
        return;
    const auto file = folder / TrayFileName;
    // What a write killed half-way left beside the tray goes before the tray is read.
    Engine::RemoveStaleTemporaryFiles(file);
    try {
        auto json = ReadJsonFile(file);
        if (!json)
            return;
        // A missing list counts as empty, but a file whose top level is not an object throws and
        // is handled as unreadable.
        for (const auto& c : json->value("channels", Json::array()))
            channels.push_back(ChannelFrom(c));
        for (const auto& e : json->value("scheduled", Json::array()))
            scheduled.push_back(EntryFrom(e));
        for (const auto& e : json->value("displayed", Json::array()))
            displayed.push_back(EntryFrom(e));
        // Lifts a stored zero or negative number to 1. As the last step of the try block, it
        // leaves the initial 1 in place when anything before it throws.
        nextId = std::max(1, Read<int>(*json, "nextId", 1));
    } catch (const std::exception& e) {
        // A tray that cannot be read starts empty; the damaged file is kept for whoever looks into it.
        channels.clear();
        scheduled.clear();
        displayed.clear();
        std::error_code error;
        // Moved aside because the next Save would overwrite it. A failed rename is ignored and the
        // tray still starts empty.
        std::filesystem::rename(file, Engine::UnusedTimeStampedPath(file, ".broken-"), error);
        Engine::Debug::LogWarning("The notification tray " + file.string() + " cannot be read: " + e.what());
    }
}

// Save does not write the launching notification, so a new run has one only if the script names
// it, or once Tap or SetLaunchingNotification sets it. An unreadable script is logged and stays
// where it is.
void NotificationTraySim::ReadScript() {
    if (folder.empty())
        return;
    const auto file = folder / ScriptFileName;
    try {
        auto json = ReadJsonFile(file);
        if (json && json->contains("launchedFrom") && (*json)["launchedFrom"].is_object())
            launching = EntryFrom((*json)["launchedFrom"]);
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning("The notification script " + file.string() +
                                  " cannot be read: " + e.what());
    }
}

// An entry without a fire time counts as the earliest possible time, so the next FireDue takes it.
// An empty list leaves the largest time, which FireDue reads as nothing scheduled.
void NotificationTraySim::NoteNextDue() {
    TimePoint next = TimePoint::max();
    for (const auto& e : scheduled)
        next = std::min(next, e.Record.FireTime.value_or(TimePoint::min()));
    nextDue.store(next.time_since_epoch().count(), std::memory_order_release);
}

void NotificationTraySim::Save() {
    // Comes before the folder check, because a tray kept only in memory must fire its entries too.
    NoteNextDue();
    if (folder.empty())
        return;
    Json json;
    json["channels"] = Json::array();
    for (const auto& c : channels)
        json["channels"].push_back(ToJson(c));
    json["scheduled"] = Json::array();
    for (const auto& e : scheduled)
        json["scheduled"].push_back(ToJson(e));
    json["displayed"] = Json::array();
    for (const auto& e : displayed)
        json["displayed"].push_back(ToJson(e));
    json["nextId"] = nextId;
    // A failed write is only logged: the state in memory stands, and the next change writes all of
    // it again. This includes dump, which throws on text that is not valid UTF-8.
    try {
        const auto file = folder / TrayFileName;
        std::filesystem::create_directories(file.parent_path());
        Engine::WriteFileAtomically(file, json.dump(2));
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("The notification tray cannot be written: ") + e.what());
    }
}

// The caller holds the lock. The journal lives in memory only and starts empty with each tray.
void NotificationTraySim::Note(std::string line) {
    journal.push_back(std::move(line));
}

void NotificationTraySim::RegisterChannel(const NotificationChannel& channel) {
    std::lock_guard lock(mutex);
    // A replaced channel moves to the end of the list.
    std::erase_if(channels, [&](const NotificationChannel& c) { return c.Id == channel.Id; });
    channels.push_back(channel);
    Note("register-channel " + channel.Id);
    Save();
}

int NotificationTraySim::Schedule(const NotificationRecord& record, const std::string& channel) {
    std::lock_guard lock(mutex);
    int id = nextId;
    // ScheduleWithId takes ids without moving nextId, so the new id is also lifted above every id
    // in use. With nextId 1 and a displayed entry 7, the result is 8 and nextId becomes 9.
    for (const auto* list : {&scheduled, &displayed})
        for (const auto& e : *list)
            id = std::max(id, e.Id + 1);
    nextId = id + 1;
    scheduled.push_back({id, channel, record});
    Note("schedule " + std::to_string(id) + " " + channel);
    Save();
    return id;
}

void NotificationTraySim::ScheduleWithId(const NotificationRecord& record, const std::string& channel,
                                         int id) {
    std::lock_guard lock(mutex);
    // Erased from both lists, so the id names one entry in the whole tray.
    EraseId(scheduled, id);
    EraseId(displayed, id);
    scheduled.push_back({id, channel, record});
    Note("schedule " + std::to_string(id) + " " + channel);
    Save();
}

// A displayed notification with this id stays. An unknown id changes no list but is still
// journalled and saved.
void NotificationTraySim::Cancel(int id) {
    std::lock_guard lock(mutex);
    EraseId(scheduled, id);
    Note("cancel " + std::to_string(id));
    Save();
}

void NotificationTraySim::Dismiss(int id) {
    std::lock_guard lock(mutex);
    EraseId(displayed, id);
    Note("dismiss " + std::to_string(id));
    Save();
}

void NotificationTraySim::CancelAll() {
    std::lock_guard lock(mutex);
    // Channels, the launching notification and nextId are kept, so numbering goes on from where it
    // was.
    scheduled.clear();
    displayed.clear();
    Note("cancel-all");
    Save();
}

void NotificationTraySim::DismissAllDisplayed() {
    std::lock_guard lock(mutex);
    displayed.clear();
    Note("dismiss-all");
    Save();
}

// Moves the due entries from scheduled to displayed and returns copies, earliest first. The caller
// holds the lock and saves afterwards. At 12:00, with entry 1 for 13:00, entry 2 for 11:00 and
// entry 3 without a time, it returns 3 then 2, and 1 keeps waiting.
std::vector<TrayEntry> NotificationTraySim::TakeDue() {
    const TimePoint now = clock();
    std::vector<TrayEntry> due;
    std::vector<TrayEntry> waiting;
    for (auto& e : scheduled)
        (Due(e, now) ? due : waiting).push_back(std::move(e));
    scheduled = std::move(waiting);
    // Stable, so entries with equal times fire in the order they were scheduled.
    std::stable_sort(due.begin(), due.end(), [](const TrayEntry& a, const TrayEntry& b) {
        return a.Record.FireTime.value_or(TimePoint::min()) < b.Record.FireTime.value_or(TimePoint::min());
    });
    for (const auto& e : due) {
        // A tray file may hold the same id twice; only the entry shown last stays displayed.
        EraseId(displayed, e.Id);
        displayed.push_back(e);
        Note("fire " + std::to_string(e.Id));
    }
    return due;
}

int NotificationTraySim::FireDue() {
    // Called every frame: until the earliest scheduled entry falls due there is nothing to take, and
    // no lock to wait for; with nothing scheduled not even the clock is read.
    const auto next = nextDue.load(std::memory_order_acquire);
    if (next == TimePoint::max().time_since_epoch().count() || clock().time_since_epoch().count() < next)
        return 0;
    std::vector<TrayEntry> due;
    {
        std::lock_guard lock(mutex);
        // Another thread may have taken the entries since the check above; the list is then empty,
        // nothing is saved and the result is 0.
        due = TakeDue();
        if (!due.empty())
            Save();
    }
    // Raised after the lock is released, because a handler that calls back into this tray would
    // otherwise block on the mutex. The loop runs over its own copy, so such calls do not disturb
    // it, and the entries are already saved as displayed.
    for (const auto& e : due)
        received.Invoke(e);
    return static_cast<int>(due.size());
}

bool NotificationTraySim::Tap(int id) {
    std::lock_guard lock(mutex);
    auto it =
        std::find_if(displayed.begin(), displayed.end(), [id](const TrayEntry& e) { return e.Id == id; });
    if (it == displayed.end())
        return false;
    // Copied before the erase, which invalidates the iterator. The entry leaves the tray whatever
    // its ShouldAutoCancel says.
    launching = *it;
    displayed.erase(it);
    Note("tap " + std::to_string(id));
    Save();
    return true;
}

std::optional<TrayEntry> NotificationTraySim::LaunchingNotification() const {
    std::lock_guard lock(mutex);
    return launching;
}

// Neither journalled nor saved, unlike Tap, and the displayed list is left alone.
void NotificationTraySim::SetLaunchingNotification(std::optional<TrayEntry> entry) {
    std::lock_guard lock(mutex);
    launching = std::move(entry);
}

std::vector<NotificationChannel> NotificationTraySim::Channels() const {
    std::lock_guard lock(mutex);
    return channels;
}

std::vector<TrayEntry> NotificationTraySim::Scheduled() const {
    std::lock_guard lock(mutex);
    // Sorts a copy: the member keeps scheduling order, which decides ties here and in TakeDue.
    auto list = scheduled;
    std::stable_sort(list.begin(), list.end(), [](const TrayEntry& a, const TrayEntry& b) {
        return a.Record.FireTime.value_or(TimePoint::min()) < b.Record.FireTime.value_or(TimePoint::min());
    });
    return list;
}

// In the order shown, since TakeDue appends each entry at the end.
std::vector<TrayEntry> NotificationTraySim::Displayed() const {
    std::lock_guard lock(mutex);
    return displayed;
}

std::vector<std::string> NotificationTraySim::Journal() const {
    std::lock_guard lock(mutex);
    return journal;
}

// Takes no lock, as the clock is set only in the constructor. FireDue also reads it unlocked, so a
// clock passed in must bear calls from several threads at once.
std::chrono::system_clock::time_point NotificationTraySim::Now() const {
    return clock();
}

}  // namespace Platform::Notifications
