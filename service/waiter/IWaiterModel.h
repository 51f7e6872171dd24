#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "floor/orders/IOrderModel.h"
#include "floor/tables/ITableModel.h"
#include "foundation/core/IDisposable.h"
#include "service/waiter/WaiterAction.h"
#include "service/waiter/WaiterState.h"

/// The penguin waiter: carries out one tapped action at a time on the walkable floor.
class IWaiterModel : public IDisposable {
public:
    virtual WaiterState State() const = 0;
    /// The mover's position.
    virtual Engine::Vector3 Position() const = 0;
    virtual void SetPosition(Engine::Vector3 value) = 0;
    /// Where he stands at the start of a stage.
    virtual Engine::Vector3 InitialPosition() const = 0;
    virtual void SetInitialPosition(Engine::Vector3 value) = 0;
    /// The target of the current or last table action; none after a reset.
    virtual ITableModel* LastSelectedTable() const = 0;
    /// The target of the current or last order action; none after a reset.
    virtual IOrderModel* LastSelectedOrder() const = 0;
    /// Walking speed: the mover's base speed times its multiplier.
    virtual float Speed() const = 0;
    /// Sets the mover's multiplier so the walking speed becomes `value`.
    virtual void SetSpeed(float value) = 0;
    virtual int MaxFoodTraySlots() const = 0;
    /// The dishes carried, in pick-up order.
    virtual const std::vector<IOrderModel*>& FoodTray() const = 0;

    /// A table's order was collected.
    virtual Engine::Event<IOrderModel*>& OnOrderCollected() = 0;
    /// A dish or counter item was put on the tray.
    virtual Engine::Event<IOrderModel&>& OnFoodCollected() = 0;
    /// A dish was handed to a table.
    virtual Engine::Event<IOrderModel&>& OnFoodDelivered() = 0;
    /// The mover moved.
    virtual Engine::Event<Engine::Vector3>& OnPositionChange() = 0;
    /// Every state write, also to the same value.
    virtual Engine::Event<WaiterState>& OnStateChange() = 0;
    /// The start of every walk, with its destination.
    virtual Engine::Event<Engine::Vector3>& OnStartToMove() = 0;
    /// The tray was emptied into the trash.
    virtual Engine::Event<>& OnDumpFood() = 0;
    /// The current action is over.
    virtual Engine::Event<>& OnActionExecuted() = 0;
    virtual Engine::Event<>& OnStageStarted() = 0;
    virtual Engine::Event<>& OnStageWon() = 0;
    /// Just before a dish leaves the tray for a table.
    virtual Engine::Event<IOrderModel&>& OnFoodReleased() = 0;
    /// The rush speed started (true) or ended (false).
    virtual Engine::Event<bool>& OnBoostChanged() = 0;

    /// Removes every carried dish from the game.
    virtual void ClearTray() = 0;
    virtual void InteractWith(ITableModel& table) = 0;
    virtual void InteractWith(IOrderModel& order) = 0;
    virtual void InteractWithTrash(Engine::Vector3 position) = 0;
    /// Starts the action; it may end before this returns.
    virtual void ExecuteAction(const WaiterAction& action) = 0;
    /// Empties the tray, drops a pending pick-up and puts him back at his start.
    virtual void Clear() = 0;
    /// Announces the stage's start.
    virtual void NewStageSetup() = 0;
    virtual bool CanCarryFood() const = 0;
    virtual bool IsCarringAnyFood() const = 0;
    /// Announces the won stage.
    virtual void UpdateWinAnimation() = 0;
};
