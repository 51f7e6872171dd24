#pragma once

/// Settings shared by every map: the waiting line and the deciding time.
class IGeneralBalanceSettings {
public:
    virtual ~IGeneralBalanceSettings() = default;
    /// The most groups the waiting line holds.
    virtual int MaxQueueSize() const = 0;
    /// Seconds a seated group decides before ordering.
    virtual float DecisionTime() const = 0;
};
