#pragma once

#include "common/ads/IAdModel.h"

/// The energy refill placement of the energy popup.
class IEnergyRewardAdModel : public virtual IAdModel {
public:
    /// The energy one refill restores.
    virtual int RecoveredAmount() const = 0;
};
