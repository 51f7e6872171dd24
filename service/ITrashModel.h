#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "ui/controls/IInteractable.h"

/// The trash bin: turns taps into an event carrying the point where the waiter should stand.
class ITrashModel : public IInteractable {
public:
    /// A tap while interactable, with the waiter's point at the bin.
    virtual Engine::Event<Engine::Vector3>& OnInteract() = 0;
    /// Where the bin stands.
    virtual Engine::Vector3 Position() const = 0;
    /// Raises OnInteract with `waiterPosition` while interactable.
    virtual void Interact(Engine::Vector3 waiterPosition) = 0;
    /// Stores the bin's position.
    virtual void SetupPosition(Engine::Vector3 position) = 0;
    /// Where the mark of a queued waiter action over the bin hangs.
    virtual Engine::Vector3 GetTagPosition() const = 0;
};
