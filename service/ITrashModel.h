#pragma once

#include "engine/math/Vector.h"

/// The trash bin.
class ITrashModel {
public:
    virtual ~ITrashModel() = default;
    /// Where the waiter walks to throw a dish away.
    virtual void SetupPosition(Engine::Vector3 position) = 0;
    virtual Engine::Vector3 Position() const = 0;
};
