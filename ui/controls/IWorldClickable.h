#pragma once

#include "engine/core/Event.h"

/// A tappable object of the game world.
class IWorldClickable {
public:
    virtual ~IWorldClickable() = default;
    /// Raised for every accepted tap.
    virtual Engine::Event<>& OnClick() = 0;
    /// Whether taps are accepted (its colliders are off while not).
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool value) = 0;
    /// Taps it on the player's behalf, whether interactable or not.
    virtual void Click() = 0;
};
