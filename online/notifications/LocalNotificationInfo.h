#pragma once

#include <chrono>
#include <string>

#include "common/analytics/LocalNotificationType.h"

/// One reminder a source wants: how long from now, and of which kind.
struct LocalNotificationInfo {
    using TimeSpan = std::chrono::system_clock::duration;

    TimeSpan TimeToNotify{};
    LocalNotificationType Type = LocalNotificationType::Invalid;

    /// The smallest delay and no kind: nothing to schedule.
    static LocalNotificationInfo Invalid() { return {TimeSpan::min(), LocalNotificationType::Invalid}; }
    /// A delay as "[-][d.]hh:mm:ss[.fffffff]".
    static std::string FormatTime(TimeSpan time);
    /// "TimeToNotify: {0}, Type: {1}".
    std::string ToString() const;
};
