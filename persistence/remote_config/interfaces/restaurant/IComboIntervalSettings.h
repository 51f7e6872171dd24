#pragma once

class ComboRewardedScoreSettings;

/// The combo rules from a stage index on.
class IComboIntervalSettings {
public:
    virtual ~IComboIntervalSettings() = default;
    /// Starting stage.
    virtual int StartingStage() const = 0;
    /// Enable feature.
    virtual bool EnableFeature() const = 0;
    /// Points that start a rush; the meter is full at this value.
    virtual int PointsNeeded() const = 0;
    /// Points drained per second outside a rush.
    virtual float PointsDecay() const = 0;
    /// Seconds a rush lasts.
    virtual float RushDuration() const = 0;
    /// Rewarded actions.
    virtual const ComboRewardedScoreSettings& RewardedActions() const = 0;
};
