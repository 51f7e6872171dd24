/*
 * Turns a reminder's delay and kind into text, with the delay split by integer arithmetic so that
 * no rounding creeps in.
 */
#include "online/notifications/LocalNotificationInfo.h"

#include <cstdio>
#include <cstdlib>

// Counts in ticks of 100 nanoseconds, cutting off anything finer. For example, 93784.5 seconds
// gives 1 day, 2 hours, 3 minutes, 4 seconds and a fraction of 5000000, so "1.02:03:04.5000000"; 5
// seconds gives "00:00:05", as zero days and a zero fraction are left out.
std::string LocalNotificationInfo::FormatTime(TimeSpan time) {
    using namespace std::chrono;
    const auto ticks = duration_cast<duration<long long, std::ratio<1, 10000000>>>(time).count();
    // Negated as unsigned because negating the lowest long long would overflow.
    const unsigned long long magnitude =
        ticks < 0 ? 0ULL - static_cast<unsigned long long>(ticks) : static_cast<unsigned long long>(ticks);
    const unsigned long long perSecond = 10000000ULL;
    const unsigned long long totalSeconds = magnitude / perSecond;
    const unsigned long long fraction = magnitude % perSecond;
    const unsigned long long days = totalSeconds / 86400;
    char text[64];
    int used = std::snprintf(text, sizeof text, "%s", ticks < 0 ? "-" : "");
    if (days > 0)
        used += std::snprintf(text + used, sizeof text - used, "%llu.", days);
    used += std::snprintf(text + used, sizeof text - used, "%02llu:%02llu:%02llu", totalSeconds / 3600 % 24,
                          totalSeconds / 60 % 60, totalSeconds % 60);
    if (fraction > 0)
        std::snprintf(text + used, sizeof text - used, ".%07llu", fraction);
    return text;
}

std::string LocalNotificationInfo::ToString() const {
    return "TimeToNotify: " + FormatTime(TimeToNotify) + ", Type: " + ::ToString(Type);
}
