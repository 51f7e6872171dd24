#pragma once

#include "common/ads/IAdModel.h"

/// A placement of the stage result screen whose cooldown counts finished stages.
class IStageCooldownAdModel : public virtual IAdModel {
public:
    /// Finished stages to pass before the placement is offered again.
    virtual int Cooldown() const = 0;
    /// The index of the stage that last stopped.
    virtual int LastFinishedStageId() const = 0;
    /// A placement of the same stage paid out (this one included).
    virtual void OtherRewardGranted() = 0;
};
