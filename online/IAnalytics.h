#pragma once

/// The session's analytics counters over the saved analytics record.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    /// Adds 1 to the saved count of dishes handed to customer groups.
    virtual void OnOrderDelivered() = 0;
};
