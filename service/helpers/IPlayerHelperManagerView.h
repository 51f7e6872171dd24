#pragma once

#include "engine/math/Vector.h"

/// Shows the idle hints.
class IPlayerHelperManagerView {
public:
    virtual ~IPlayerHelperManagerView() = default;
    /// Shows the hand over the target's position.
    virtual void DisplayHelper(Engine::Vector3 position) = 0;
    /// Hides the hand.
    virtual void HideHelper() = 0;
};
