#pragma once

/// The session's analytics counters over the saved analytics record.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
};
