#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

/// One stove object: its look per level, its two fires and the burst of a finished dish.
class IWorkstationView {
public:
    virtual ~IWorkstationView() = default;
    /// The stove's world position.
    virtual Engine::Vector3 Position() const = 0;
    /// The stove's world rotation.
    virtual Engine::Quaternion Rotation() const = 0;
    /// Where the dish stands, in the world.
    virtual Engine::Vector3 FoodPosition() const = 0;
    /// The burst of a dish finished during the rush; nothing outside it.
    virtual void PlayCookingComplete() = 0;
    /// Lights the rush fire during the rush and the ordinary fire otherwise.
    virtual void PlayFireAnimation() = 0;
    /// Switches a burning stove to the other fire at once.
    virtual void SetBoosting(bool boosting) = 0;
    /// Puts both fires out.
    virtual void StopFireAnimation() = 0;
    /// Shows the look of the level; a level without a look changes nothing.
    virtual void UpdateLevel(int level) = 0;
};
