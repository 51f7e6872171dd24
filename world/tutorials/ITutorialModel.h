#pragma once

/// The tutorials.
class ITutorialModel {
public:
    virtual ~ITutorialModel() = default;
    /// Fills an empty saved tutorial record and starts the first tutorial when it is not complete.
    virtual void Initialize() = 0;
    /// Whether the first tutorial step is complete.
    virtual bool IsFirstStageTutorialCompleted() const = 0;
    /// Whether the restaurant progression is still hidden: the restaurant-level step lies ahead.
    virtual bool ShouldHideRestaurantProgression() const = 0;
    /// Whether the restaurant upgrade buttons are locked: the upgrading step lies ahead.
    virtual bool ShouldLockUpgradeButtons() const = 0;
    virtual void Dispose() = 0;
};
