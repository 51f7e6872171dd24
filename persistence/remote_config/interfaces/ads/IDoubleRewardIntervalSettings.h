#pragma once

/// The double-coins offer from a stage index on.
class IDoubleRewardIntervalSettings {
public:
    virtual ~IDoubleRewardIntervalSettings() = default;
    /// Starting stage.
    virtual int StartingStage() const = 0;
    /// Enable feature.
    virtual bool EnableFeature() const = 0;
    /// Stages without the offer after it paid.
    virtual int Cooldown() const = 0;
};
