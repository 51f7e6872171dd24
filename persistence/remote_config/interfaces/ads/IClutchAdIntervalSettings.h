#pragma once

/// The continue offer from a stage index on.
class IClutchAdIntervalSettings {
public:
    virtual ~IClutchAdIntervalSettings() = default;
    /// Enable feature.
    virtual bool EnableFeature() const = 0;
    /// Share of the customers spawned so far that a continue after a stage without stars adds.
    virtual float SecondChanceCustomers() const = 0;
    /// The same share for a continue after a stage with some but not all stars.
    virtual float LastPushCustomers() const = 0;
    /// Starting stage.
    virtual int StartingStage() const = 0;
    /// Stages without the offer after a paid continue.
    virtual int SecondChanceCooldown() const = 0;
    /// Last push cooldown.
    virtual int LastPushCooldown() const = 0;
};
