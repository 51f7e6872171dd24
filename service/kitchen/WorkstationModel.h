/*
 * Keeps one stove's placement, lock and fire, and tells listeners about changes through events. A
 * level update decides the lock, and the lock decides whether the fire calls have any effect: they
 * are ignored on a locked stove. Rush and finished dishes are only passed on as events, with
 * nothing stored.
 */
#pragma once

#include "service/kitchen/IWorkstationModelFactory.h"

/// A stove: locked and cold at creation; its placement never changes.
class WorkstationModel final : public IWorkstationModel {
public:
    WorkstationModel(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 foodPosition)
        : foodPosition(foodPosition), position(position), rotation(rotation) {}

    Engine::Event<>& OnStartCooking() override { return startCooking; }
    Engine::Event<>& OnStopCooking() override { return stopCooking; }
    Engine::Event<int>& OnUpdateLevel() override { return updateLevel; }
    // Raised by each Lock and Unlock call, even when the state stays the same, so listeners may
    // get the same value twice in a row.
    Engine::Event<bool>& OnUnlockChange() override { return unlockChange; }
    Engine::Event<bool>& OnBoostingChanged() override { return boostingChanged; }
    Engine::Event<>& OnCookingComplete() override { return cookingComplete; }
    Engine::Vector3 Position() const override { return position; }
    Engine::Vector3 FoodPosition() const override { return foodPosition; }
    Engine::Quaternion Rotation() const override { return rotation; }
    bool Unlocked() const override { return unlocked; }
    void Lock() override;
    void Unlock() override;
    void StartCooking() override;
    void StopCooking() override;
    void UpdateLevel(int level) override;
    // The value is not kept, so a listener that joins later does not learn of a rush already under
    // way.
    void SetBoost(bool boosting) override { boostingChanged.Invoke(boosting); }
    // Leaves the fire burning; only StopCooking puts it out.
    void CompleteCooking() override { cookingComplete.Invoke(); }
    /// The fire burns.
    bool Cooking() const { return cooking; }

private:
    Engine::Event<> startCooking;
    Engine::Event<> stopCooking;
    Engine::Event<> cookingComplete;
    Engine::Event<int> updateLevel;
    Engine::Event<bool> unlockChange;
    Engine::Event<bool> boostingChanged;
    Engine::Vector3 foodPosition;
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    // Starts false, so StartCooking does nothing until Unlock or a level of at least 1 arrives.
    bool unlocked = false;
    // Lets a repeated start or stop pass without raising its event again.
    bool cooking = false;
};

/// Makes the stoves.
class WorkstationModelFactory final : public IWorkstationModelFactory {
public:
    std::unique_ptr<IWorkstationModel> Create(Engine::Vector3 position, Engine::Quaternion rotation,
                                              Engine::Vector3 foodPosition) override {
        return std::make_unique<WorkstationModel>(position, rotation, foodPosition);
    }
};
