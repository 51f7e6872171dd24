#pragma once

#include <string>

/// Settings of the double-coins offer shared by every interval.
class IDoubleRewardGeneralSettings {
public:
    virtual ~IDoubleRewardGeneralSettings() = default;
    /// Factor applied to the stage's goal progress.
    virtual int RewardMultiplier() const = 0;
    /// Localization term of the offer's description line.
    virtual const std::string& Description() const = 0;
    /// The cooldown is cleared each time the game starts.
    virtual bool ResetAfterClosingGame() const = 0;
};
