#pragma once

#include <chrono>
#include <cstdint>

/// The session's play counters over the saved analytics record.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    /// When the save was first played (UTC).
    virtual std::chrono::system_clock::time_point FirstPlayTimeUtc() const = 0;
    /// Seconds played over the life of the save.
    virtual std::int64_t TotalTimePlayed() const = 0;
    /// Seconds played since the play-time clock last started.
    virtual std::int64_t SessionTimePlayed() const = 0;
    /// Store purchases confirmed over the life of the save.
    virtual int IAPBought() const = 0;
    /// Rewarded ads watched to the end over the life of the save.
    virtual int TotalAdsWatched() const = 0;
    /// Dishes delivered to seated guests over the life of the save.
    virtual int TotalOrdersDelivered() const = 0;
    /// Counts one delivered dish.
    virtual void OnOrderDelivered() = 0;
    /// Adds played seconds to the total and stamps the last-played time.
    virtual void UpdateTotalPlayTime(std::int64_t seconds) = 0;
    /// Adds played seconds to the session.
    virtual void UpdateSessionTime(std::int64_t seconds) = 0;
    /// Starts the session count again from zero.
    virtual void ResetSessionTime() = 0;
};
