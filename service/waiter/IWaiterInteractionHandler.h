#pragma once

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "service/waiter/WaiterAction.h"

/// The first-in first-out queue of tapped waiter actions.
class IWaiterInteractionHandler : public IDisposable {
public:
    /// While set, taps count only when no action runs.
    virtual bool LockForOnlyOneAction() const = 0;
    virtual void SetLockForOnlyOneAction(bool value) = 0;
    /// Each accepted action.
    virtual Engine::Event<const WaiterAction&>& OnActionAdded() = 0;
    /// Each time the waiter reports an action over.
    virtual Engine::Event<>& OnActionExecuted() = 0;
    /// The queue was dropped.
    virtual Engine::Event<>& OnActionsReset() = 0;
    /// Stops accepting taps; the action under way and the queue stay.
    virtual void Disable() = 0;
    /// Accepts taps from now on.
    virtual void Enable() = 0;
    /// Empties the queue and stops accepting taps.
    virtual void Clear() = 0;
    /// Whether taps are accepted.
    virtual bool Enabled() const = 0;
};
