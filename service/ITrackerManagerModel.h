#pragma once

/// The stage's money, objective and constraint trackers.
class ITrackerManagerModel {
public:
    virtual ~ITrackerManagerModel() = default;
    virtual void Dispose() = 0;
};
