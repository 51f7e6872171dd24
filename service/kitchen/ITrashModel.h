#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

/// The trash bin: turns taps into an event for the waiter.
class ITrashModel {
public:
    virtual ~ITrashModel() = default;
    /// A tap, with the point where the waiter should stand.
    virtual Engine::Event<Engine::Vector3>& OnInteract() = 0;
    /// Whether taps count; true at creation.
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool value) = 0;
    /// Where the bin stands.
    virtual Engine::Vector3 Position() const = 0;
    /// Raises OnInteract with the waiter's point while interactable.
    virtual void Interact(Engine::Vector3 position) = 0;
    /// Stores where the bin stands.
    virtual void SetupPosition(Engine::Vector3 position) = 0;
    /// Where the tag of a queued waiter action hangs: 4.5 above the bin.
    virtual Engine::Vector3 GetTagPosition() const = 0;
};
