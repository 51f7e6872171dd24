#pragma once

#include <chrono>
#include <string>

#include "common/analytics/LocalNotificationType.h"

/// One reminder ready to hand to the platform: its texts are already translated.
struct Notification {
    using TimeSpan = std::chrono::system_clock::duration;

    Notification() = default;
    Notification(LocalNotificationType notificationType, TimeSpan timeToNotify, std::string title,
                 std::string body)
        : NotificationType(notificationType),
          TimeToNotify(timeToNotify),
          Title(std::move(title)),
          Message(std::move(body)) {}

    LocalNotificationType NotificationType = LocalNotificationType::Invalid;
    TimeSpan TimeToNotify{};
    std::string Title;
    std::string Message;

    /// Earliest first.
    bool operator<(const Notification& other) const { return TimeToNotify < other.TimeToNotify; }
    /// "Type: {0} TimeToNotify: {1} Title: {2} Body: {3}".
    std::string ToString() const;
};
