#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class IAnalyticsManager;

/// The play-time milestones: every 10 s up to 300 s of total play, every 30 s up to 600 s, every minute
/// up to an hour, every 10 minutes up to five hours, then every hour.
class TimePlayedAnalytics {
public:
    explicit TimePlayedAnalytics(IAnalyticsManager& analytics);
    /// Reports the milestone when the total is a multiple of the interval of the last bound strictly below
    /// it.
    void Evaluate(std::int64_t timePlayed);
    /// The interval that applies at the total.
    static int IntervalAt(std::int64_t timePlayed);

    /// Lower bound of total play time (s) → milestone interval (s) above it.
    static const std::vector<std::pair<std::int64_t, int>>& MilestoneIntervals();

private:
    IAnalyticsManager& analytics;
};
