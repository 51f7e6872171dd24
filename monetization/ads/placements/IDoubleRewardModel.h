#pragma once

#include <string>

#include "monetization/ads/placements/IStageCooldownAdModel.h"

/// The double-coins offer shown after a perfect stage.
class IDoubleRewardModel : public virtual IAdModel {
public:
    /// Raised at every set of the reward line's rich text.
    virtual Engine::Event<const std::string&>& OnRewardTextChanged() = 0;
    /// Raised at every set of the description's term.
    virtual Engine::Event<const std::string&>& OnDescriptionTermChanged() = 0;
    virtual const std::string& RewardText() const = 0;
    virtual const std::string& DescriptionTerm() const = 0;
    virtual int RewardMultiplier() const = 0;
    virtual bool ResetAfterClosingGame() const = 0;
};
