#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/interfaces/restaurant/IHelperIndicatorIntervalSettings.h"
#include "service/helpers/HelperType.h"

/// One idle hint: watches the floor for its situation, reports it with its delay and withdraws it when
/// the situation ends.
class IPlayerHelperModel : public IDisposable {
public:
    /// Which hint this is.
    virtual HelperType Type() const = 0;
    /// The situation arose: the hint may show after the delay in seconds.
    virtual Engine::Event<HelperType, float>& OnHelperConditionMet() = 0;
    /// The situation ended (also raised when nothing was reported).
    virtual Engine::Event<HelperType>& OnRequestHelperHide() = 0;
    /// Listens to the floor with the interval's guide time; the settings must outlive the run.
    virtual void Start(const IHelperIndicatorIntervalSettings& helperSettings) = 0;
    /// Withdraws the hint and stops listening.
    virtual void Stop() = 0;
    /// The hint shows now: where the hand points. None when the target is gone; the helper has then
    /// logged it and withdrawn its report.
    virtual std::optional<Engine::Vector3> GetHelperPosition() = 0;
};
