/*
 * Keeps the waiter's state, his tray and the events that report on them, while position and speed
 * stay in the mover and are read through it on each call. A caller starts work through the
 * InteractWith methods, InteractWithTrash or ExecuteAction, and follows it through the events. The
 * tray, the last selected table and order, and the awaited dish are plain pointers that give the
 * waiter no ownership. Capacity is judged by comparing the tray's size with maxFoodTraySlots.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "common/audio/ISoundEffectsModel.h"
#include "floor/IComboListener.h"
#include "floor/IComboNotifier.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/navigation/IAgentMover.h"
#include "floor/navigation/INavMesh.h"
#include "floor/navigation/INavMeshPath.h"
#include "floor/orders/IOrderManagerModel.h"
#include "service/counter/IApplianceCounterModel.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/kitchen/IWorkshopModel.h"
#include "service/waiter/IWaiterModel.h"
#include "ui/shell/IToastModel.h"

/// The waiter: judges each action against its target when it starts, walks there on the mesh and on
/// arrival takes an order, picks a dish up, serves or empties his tray. He carries at most two dishes.
class WaiterModel final : public IWaiterModel {
public:
    /// How close to a point he must stand to be there.
    static constexpr float ArrivalDistance = 0.1f;
    static constexpr int PathBufferSize = 16;
    // The starting value of maxFoodTraySlots. WaiterTemplates builds as many places under the
    // waiter, so raising this number alone would let the model carry a dish for which the view has
    // no free place.
    static constexpr int TraySlots = 2;

    /// Everything given must outlive the waiter; the mover is his own and is disposed with him.
    WaiterModel(IToastModel& toast, IAgentMover& mover, INavMesh& navMesh, INavMeshPath& path,
                IWorkshopModel& workshop, IOrderManagerModel& orderManager,
                ICustomerCentralModel& customerCentral, IApplianceCounterModel& applianceCounter,
                IComboListener& comboListener, IComboNotifier& comboNotifier, ISoundEffectsModel& sfx);
    ~WaiterModel() override;
    // A copy would share the mover and the tray's raw pointers, and two waiters would then steer
    // one agent.
    WaiterModel(const WaiterModel&) = delete;
    WaiterModel& operator=(const WaiterModel&) = delete;

    WaiterState State() const override { return state; }
    // Read from the mover each time, so there is no second copy of the position that could fall
    // out of step.
    Engine::Vector3 Position() const override { return mover.Position(); }
    void SetPosition(Engine::Vector3 value) override { mover.SetPosition(value); }
    Engine::Vector3 InitialPosition() const override { return initialPosition; }
    // Only stores the point. It does not move the waiter; SetPosition does that.
    void SetInitialPosition(Engine::Vector3 value) override { initialPosition = value; }
    // Null until a table has been selected, so a caller has to check it. The same holds for the
    // order below.
    ITableModel* LastSelectedTable() const override { return lastSelectedTable; }
    IOrderModel* LastSelectedOrder() const override { return lastSelectedOrder; }
    // The product of the mover's two factors: a move speed of 3 with a multiplier of 1.5 gives
    // 4.5.
    float Speed() const override { return mover.MoveSpeed() * mover.MoveSpeedMultiplier(); }
    void SetSpeed(float value) override;
    int MaxFoodTraySlots() const override { return maxFoodTraySlots; }
    // The live tray, not a copy. A loop over it must not trigger a pick-up, a delivery or a dump,
    // because changing the vector invalidates its iterators.
    const std::vector<IOrderModel*>& FoodTray() const override { return foodTray; }

    // Passes a pointer where the food events pass a reference, so the type lets a handler receive
    // null.
    Engine::Event<IOrderModel*>& OnOrderCollected() override { return orderCollected; }
    Engine::Event<IOrderModel&>& OnFoodCollected() override { return foodCollected; }
    Engine::Event<IOrderModel&>& OnFoodDelivered() override { return foodDelivered; }
    // This is the mover's own event, so subscribers hear of moves straight from it and the waiter
    // raises nothing himself.
    Engine::Event<Engine::Vector3>& OnPositionChange() override { return mover.OnPositionChange(); }
    Engine::Event<WaiterState>& OnStateChange() override { return stateChange; }
    Engine::Event<Engine::Vector3>& OnStartToMove() override { return startToMove; }
    Engine::Event<>& OnDumpFood() override { return dumpFood; }
    Engine::Event<>& OnActionExecuted() override { return actionExecuted; }
    Engine::Event<>& OnStageStarted() override { return stageStarted; }
    Engine::Event<>& OnStageWon() override { return stageWon; }
    Engine::Event<IOrderModel&>& OnFoodReleased() override { return foodReleased; }
    Engine::Event<bool>& OnBoostChanged() override { return boostChanged; }

    void ClearTray() override;
    void InteractWith(ITableModel& table) override;
    void InteractWith(IOrderModel& order) override;
    void InteractWithTrash(Engine::Vector3 position) override;
    void ExecuteAction(const WaiterAction& action) override;
    void Clear() override;
    // Only tells the listeners; the tray, the state and the position stay as they are.
    // UpdateWinAnimation works the same way.
    void NewStageSetup() override { stageStarted.Invoke(); }
    // With two slots this holds for 0 or 1 dishes and fails at 2. The cast keeps the comparison
    // between signed numbers.
    bool CanCarryFood() const override { return static_cast<int>(foodTray.size()) < maxFoodTraySlots; }
    bool IsCarringAnyFood() const override { return !foodTray.empty(); }
    void UpdateWinAnimation() override { stageWon.Invoke(); }
    void Dispose() override;

private:
    void SetState(WaiterState value);
    void EndAction();
    bool IsInDestination(Engine::Vector3 point);
    void MoveTo(Engine::Vector3 destination);
    void HandleArrival();
    void CollectOrder();
    void CollectFood();
    void TryToCollectCookingFood();
    void HandleCookingFoodEnded();
    void ClearDelayedActions();
    void DeliveryFood();
    void DumpFood();
    void Reset();
    void ShowToast(Engine::Vector3 position, const char* term);
    // Passes the whole tray, not just the newest dish, so dishes already carried are offered again
    // after a table's order is taken.
    void HandleTableOrderCollected() { customerCentral.SelectOrders(foodTray); }
    void HandleOrderRemoved(IOrderModel& order);
    void HandleBoostStarted();
    void HandleBoostEnded();

    // The events live inside the waiter and the accessors above hand out references to them, so
    // such a reference must not be used after he is destroyed.
    Engine::Event<IOrderModel*> orderCollected;
    Engine::Event<IOrderModel&> foodCollected;
    Engine::Event<IOrderModel&> foodDelivered;
    Engine::Event<IOrderModel&> foodReleased;
    Engine::Event<WaiterState> stateChange;
    Engine::Event<Engine::Vector3> startToMove;
    Engine::Event<> actionExecuted;
    Engine::Event<> dumpFood;
    Engine::Event<> stageStarted;
    Engine::Event<> stageWon;
    Engine::Event<bool> boostChanged;
    Engine::Vector3 initialPosition;
    ITableModel* lastSelectedTable = nullptr;
    IOrderModel* lastSelectedOrder = nullptr;
    int maxFoodTraySlots = TraySlots;
    // Dishes in hand, not owned. A pointer to an order that is destroyed elsewhere must leave this
    // list first, or the next reader follows a dangling pointer.
    std::vector<IOrderModel*> foodTray;
    IToastModel& toast;
    IAgentMover& mover;
    IWorkshopModel& workshop;
    IOrderManagerModel& orderManager;
    ICustomerCentralModel& customerCentral;
    IApplianceCounterModel& applianceCounter;
    INavMesh& navMesh;
    INavMeshPath& path;
    // Shared ownership means that whoever else holds this pointer keeps the points alive even
    // after the waiter is gone.
    std::shared_ptr<std::vector<Engine::Vector3>> pathBuffer;
    IComboListener& comboListener;
    IComboNotifier& comboNotifier;
    ISoundEffectsModel& sfx;
    WaiterState state = WaiterState::Idle;
    // The cooking dish whose end he waits for, while he stands at its stove.
    IOrderModel* awaitedOrder = nullptr;
    bool subscribed = true;
};
