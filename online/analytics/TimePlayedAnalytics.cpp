#include "online/analytics/TimePlayedAnalytics.h"

#include "common/analytics/IAnalyticsManager.h"

TimePlayedAnalytics::TimePlayedAnalytics(IAnalyticsManager& analytics) : analytics(analytics) {}

const std::vector<std::pair<std::int64_t, int>>& TimePlayedAnalytics::MilestoneIntervals() {
    static const std::vector<std::pair<std::int64_t, int>> table = {
        {0, 10}, {300, 30}, {600, 60}, {3600, 600}, {18000, 3600}};
    return table;
}

int TimePlayedAnalytics::IntervalAt(std::int64_t timePlayed) {
    int interval = 0;
    for (const auto& [bound, every] : MilestoneIntervals()) {
        if (bound < timePlayed)
            interval = every;
    }
    return interval;
}

void TimePlayedAnalytics::Evaluate(std::int64_t timePlayed) {
    int interval = IntervalAt(timePlayed);
    if (interval > 0 && timePlayed % interval == 0)
        analytics.PlayTimeMilestone(timePlayed, interval);
}
