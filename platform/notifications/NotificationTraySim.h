#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Platform::Notifications {

/// A notification channel as the game registers it.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    std::vector<std::int64_t> VibrationPattern;
    int LockScreenVisibility = 0;

    bool operator==(const NotificationChannel&) const = default;
};

/// What a notification shows and when.
struct NotificationRecord {
    std::string Title;
    std::string Text;
    std::string Subtitle;
    std::string IntentData;
    std::string Group;
    std::optional<int> Number;
    bool ShouldAutoCancel = false;
    std::optional<std::chrono::system_clock::time_point> FireTime;
    std::string SmallIcon;
    std::string LargeIcon;

    bool operator==(const NotificationRecord&) const = default;
};

/// One notification of the tray: its id, its channel and what it shows.
struct TrayEntry {
    int Id = 0;
    std::string Channel;
    NotificationRecord Record;

    bool operator==(const TrayEntry&) const = default;
};

/// The device's notification service: the channels, the notifications scheduled on the clock and the
/// ones displayed, and the notification whose tap launched the application.
///
/// The state is kept in "notifications/tray.json" in the data folder after every change, so a restart
/// sees what an earlier run scheduled; entries due by the clock when the file is read have been shown
/// meanwhile and are displayed. "notification-script.json" in the data folder may name the launching
/// notification ({"launchedFrom": {"id": 0, "channel": "Reminders", "title": "…", "text": "…"}}).
/// `FireDue` moves the scheduled entries due by the clock to the displayed ones and raises
/// `OnNotificationReceived` for each. Safe from any thread; events are raised outside the lock.
class NotificationTraySim {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr const char* TrayFileName = "notifications/tray.json";
    static constexpr const char* ScriptFileName = "notification-script.json";

    /// Reads the tray and the script of `dataFolder` (an empty folder keeps everything in memory);
    /// `clock` tells the time (the engine's wall clock when empty).
    explicit NotificationTraySim(std::filesystem::path dataFolder, Clock clock = {});
    NotificationTraySim(const NotificationTraySim&) = delete;
    NotificationTraySim& operator=(const NotificationTraySim&) = delete;

    /// The device's tray of the process, over the engine's data folder and wall clock, made on first use
    /// unless one was installed.
    static NotificationTraySim& Device();
    /// Installs the tray `Device` answers (null: a new one is made at the next use).
    static void SetDevice(NotificationTraySim* tray);

    /// Registers or replaces a channel.
    void RegisterChannel(const NotificationChannel& channel);
    /// Schedules on the channel under a new id, which it returns.
    int Schedule(const NotificationRecord& record, const std::string& channel);
    /// Schedules on the channel under the id, replacing the scheduled or displayed one of that id.
    void ScheduleWithId(const NotificationRecord& record, const std::string& channel, int id);
    /// Cancels one scheduled notification.
    void Cancel(int id);
    /// Removes one displayed notification.
    void Dismiss(int id);
    /// Cancels every scheduled notification and removes every displayed one.
    void CancelAll();
    /// Removes every displayed notification.
    void DismissAllDisplayed();
    /// Shows every scheduled notification due by now; returns how many.
    int FireDue();
    /// Taps a displayed notification: it leaves the tray and becomes the launching one (false when no
    /// displayed notification has the id).
    bool Tap(int id);

    /// The notification whose tap launched the application, if any.
    std::optional<TrayEntry> LaunchingNotification() const;
    void SetLaunchingNotification(std::optional<TrayEntry> entry);

    /// Raised by FireDue with each notification it shows.
    Engine::Event<const TrayEntry&>& OnNotificationReceived() { return received; }

    std::vector<NotificationChannel> Channels() const;
    /// Scheduled notifications, earliest first (ties in scheduling order).
    std::vector<TrayEntry> Scheduled() const;
    std::vector<TrayEntry> Displayed() const;
    /// One line per call ("schedule 0 Reminders", "cancel-all" …), oldest first.
    std::vector<std::string> Journal() const;
    std::chrono::system_clock::time_point Now() const;

private:
    void Load();
    void ReadScript();
    /// Notes when the next scheduled entry falls due, then writes the tray file; the lock is held.
    void Save();
    /// Notes when the next scheduled entry falls due; the lock is held.
    void NoteNextDue();
    void Note(std::string line);
    std::vector<TrayEntry> TakeDue();

    std::filesystem::path folder;
    Clock clock;
    mutable std::mutex mutex;
    // The clock's count at which the earliest scheduled entry falls due (the largest count when none
    // is scheduled), so a frame with nothing due takes no lock.
    std::atomic<std::chrono::system_clock::rep> nextDue{
        std::chrono::system_clock::time_point::max().time_since_epoch().count()};
    std::vector<NotificationChannel> channels;
    std::vector<TrayEntry> scheduled;
    std::vector<TrayEntry> displayed;
    std::optional<TrayEntry> launching;
    std::vector<std::string> journal;
    int nextId = 1;
    Engine::Event<const TrayEntry&> received;
};

}  // namespace Platform::Notifications
