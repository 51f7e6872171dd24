#pragma once

class IAnalyticsManager;

/// Reports the A/B test groups the remote settings place the player in.
class TestGroupAnalyticsManager {
public:
    /// Reports "test_group_<group>" for every remote metadata value with a test group.
    static void Evaluate(IAnalyticsManager& analytics);
};
