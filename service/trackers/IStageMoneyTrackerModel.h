#pragma once

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "service/trackers/ITrackable.h"

/// Sums the coins collected from the tables during a stage.
class IStageMoneyTrackerModel : public ITrackable, public IDisposable {
public:
    /// The coins collected since the last start.
    virtual int Money() const = 0;
    /// Some coins were collected.
    virtual bool HasMoney() const = 0;
    /// Raised after every collected payment that added coins.
    virtual Engine::Event<>& OnMoneyChange() = 0;
    /// Counts on from the money already summed.
    virtual void ContinueTracking() = 0;
};
