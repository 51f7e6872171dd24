#pragma once

#include <string>

#include "common/ads/IAdModel.h"
#include "monetization/ads/placements/ClutchAdType.h"

/// The continue offer shown after a lost stage.
class IClutchAdModel : public virtual IAdModel {
public:
    /// Raised at every set of the description's term.
    virtual Engine::Event<const std::string&>& OnDescriptionTermChanged() = 0;
    virtual int LastPushCooldown() const = 0;
    virtual int SecondChanceCooldown() const = 0;
    /// Both counters are cleared each time the game starts.
    virtual bool ResetAfterClosingGame() const = 0;
    virtual const std::string& DescriptionTerm() const = 0;
    virtual ClutchAdType CurrentType() const = 0;
};
