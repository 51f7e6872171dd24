/*
 * Answers the waiter interface with fixed values: idle, speed 1, two tray slots, free to carry
 * food. The commands have empty bodies, and the position setters store their value without raising
 * an event. Every event accessor returns a reference to a public member, so code under test
 * subscribes through the interface while the test invokes the same object directly.
 */
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "service/waiter/IWaiterModel.h"
#include "service/waiter/WaiterAction.h"

/// A waiter whose events the test raises by hand and whose actions do nothing; the position and the
/// tray are the test's to set. Tests derive from it for the calls they watch.
class WaiterDouble : public IWaiterModel {
public:
    WaiterState State() const override { return WaiterState::Idle; }
    Engine::Vector3 Position() const override { return position; }
    // Listeners hear nothing of the new position; a test that needs them to must invoke
    // positionChange itself.
    void SetPosition(Engine::Vector3 value) override { position = value; }
    Engine::Vector3 InitialPosition() const override { return initialPosition; }
    void SetInitialPosition(Engine::Vector3 value) override { initialPosition = value; }
    ITableModel* LastSelectedTable() const override { return nullptr; }
    IOrderModel* LastSelectedOrder() const override { return nullptr; }
    float Speed() const override { return 1; }
    // The value is dropped, so Speed() still answers 1 afterwards.
    void SetSpeed(float) override {}
    int MaxFoodTraySlots() const override { return 2; }
    // Handed out by reference, so a dish the test puts into the member shows up at once for a
    // caller holding the result.
    const std::vector<IOrderModel*>& FoodTray() const override { return tray; }
    Engine::Event<IOrderModel*>& OnOrderCollected() override { return orderCollected; }
    Engine::Event<IOrderModel&>& OnFoodCollected() override { return foodCollected; }
    Engine::Event<IOrderModel&>& OnFoodDelivered() override { return foodDelivered; }
    Engine::Event<Engine::Vector3>& OnPositionChange() override { return positionChange; }
    Engine::Event<WaiterState>& OnStateChange() override { return stateChange; }
    Engine::Event<Engine::Vector3>& OnStartToMove() override { return startToMove; }
    Engine::Event<>& OnDumpFood() override { return dumpFood; }
    Engine::Event<>& OnActionExecuted() override { return actionExecuted; }
    Engine::Event<>& OnStageStarted() override { return stageStarted; }
    Engine::Event<>& OnStageWon() override { return stageWon; }
    Engine::Event<IOrderModel&>& OnFoodReleased() override { return foodReleased; }
    Engine::Event<bool>& OnBoostChanged() override { return boostChanged; }
    // The tray keeps its dishes; a test that expects it to be emptied has to override this or
    // clear the member.
    void ClearTray() override {}
    void InteractWith(ITableModel&) override {}
    void InteractWith(IOrderModel&) override {}
    void InteractWithTrash(Engine::Vector3) override {}
    void ExecuteAction(const WaiterAction&) override {}
    void Clear() override {}
    void NewStageSetup() override {}
    // This answer and the next ignore the tray: with two dishes on it he can still carry more and
    // yet carries none. Override them where they have to agree.
    bool CanCarryFood() const override { return true; }
    bool IsCarringAnyFood() const override { return false; }
    void UpdateWinAnimation() override {}
    void Dispose() override {}

    Engine::Vector3 position;
    Engine::Vector3 initialPosition;
    // These are plain pointers without ownership, so the dishes must outlive their use here.
    std::vector<IOrderModel*> tray;
    Engine::Event<IOrderModel*> orderCollected;
    Engine::Event<IOrderModel&> foodCollected;
    Engine::Event<IOrderModel&> foodDelivered;
    Engine::Event<Engine::Vector3> positionChange;
    Engine::Event<WaiterState> stateChange;
    Engine::Event<Engine::Vector3> startToMove;
    Engine::Event<> dumpFood;
    Engine::Event<> actionExecuted;
    Engine::Event<> stageStarted;
    Engine::Event<> stageWon;
    Engine::Event<IOrderModel&> foodReleased;
    Engine::Event<bool> boostChanged;
};
