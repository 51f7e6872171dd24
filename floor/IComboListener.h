#pragma once

#include "engine/math/Vector.h"

/// Hears the player actions that earn combo points (the tables and the waiter report them).
class IComboListener {
public:
    virtual ~IComboListener() = default;
    /// A group was seated at a table of another colour, at this world position.
    virtual void OnClientAssigned(Engine::Vector3 position) = 0;
    /// A group was seated at a table of its own colour, at this world position.
    virtual void OnMatchAssigned(Engine::Vector3 position) = 0;
    /// The waiter took a table's order at this world position.
    virtual void OnOrderCollected(Engine::Vector3 position) = 0;
    /// The waiter served a dish at this world position.
    virtual void OnFoodServed(Engine::Vector3 position) = 0;
};
