/*
 * Limits delays to one year, with a floor of zero only for persistent ones.
 */
#include "online/notifications/NotificationUtils.h"

#include <algorithm>

namespace {
// 365 days of 86,400 seconds make 31,536,000.
constexpr double kYearSeconds = std::chrono::duration<double>(NotificationUtils::yearLater).count();
}

double NotificationUtils::GetSafeTimeSpan(double seconds) {
    return std::clamp(seconds, 0.0, kYearSeconds);
}

double NotificationUtils::GetSafeMaxTimeSpan(double seconds) {
    return std::min(seconds, kYearSeconds);
}

// For -5 seconds a persistent delay becomes 0 and any other stays -5; 40,000,000 becomes
// 31,536,000 in both cases.
double NotificationUtils::GetSafeTimeSpan(double seconds, bool isPersistent) {
    return isPersistent ? GetSafeTimeSpan(seconds) : GetSafeMaxTimeSpan(seconds);
}

// Works in double seconds, then truncates to the clock's tick.
NotificationUtils::TimeSpan NotificationUtils::GetSafeTimeSpan(TimeSpan time, bool isPersistent) {
    const double seconds = GetSafeTimeSpan(std::chrono::duration<double>(time).count(), isPersistent);
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}
