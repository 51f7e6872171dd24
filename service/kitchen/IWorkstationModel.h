#pragma once

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

/// One stove: where its dish stands, whether it is unlocked, whether its fire burns.
class IWorkstationModel {
public:
    virtual ~IWorkstationModel() = default;
    virtual Engine::Event<>& OnStartCooking() = 0;
    virtual Engine::Event<>& OnStopCooking() = 0;
    /// The level of the stove's cook, after every change of it.
    virtual Engine::Event<int>& OnUpdateLevel() = 0;
    virtual Engine::Event<bool>& OnUnlockChange() = 0;
    /// The rush boost shown or hidden.
    virtual Engine::Event<bool>& OnBoostingChanged() = 0;
    /// A dish was finished here.
    virtual Engine::Event<>& OnCookingComplete() = 0;
    virtual Engine::Vector3 Position() const = 0;
    /// Where the dish stands.
    virtual Engine::Vector3 FoodPosition() const = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    virtual bool Unlocked() const = 0;
    /// Locks the stove and raises OnUnlockChange(false), also when it was locked.
    virtual void Lock() = 0;
    /// Unlocks the stove and raises OnUnlockChange(true), also when it was unlocked.
    virtual void Unlock() = 0;
    /// Only when unlocked and not cooking: lights the fire.
    virtual void StartCooking() = 0;
    /// Only when unlocked and cooking: puts the fire out.
    virtual void StopCooking() = 0;
    /// Locks below level 1, unlocks otherwise, then raises OnUpdateLevel.
    virtual void UpdateLevel(int level) = 0;
    /// Raises OnBoostingChanged; stores nothing.
    virtual void SetBoost(bool boosting) = 0;
    /// Raises OnCookingComplete.
    virtual void CompleteCooking() = 0;
};
