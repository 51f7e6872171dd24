#pragma once

#include <deque>

#include "common/audio/ISoundEffectsModel.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/orders/IOrderManagerModel.h"
#include "service/counter/IApplianceCounterModel.h"
#include "service/kitchen/ITrashModel.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/kitchen/IWorkshopModel.h"
#include "service/waiter/IWaiterInteractionHandler.h"
#include "service/waiter/IWaiterModel.h"

/// Turns taps on tables, dishes, counter items and the trash into waiter actions and hands them to the
/// waiter one at a time, oldest first; an action that ends at once lets the next one start in the same
/// call.
class WaiterInteractionHandler final : public IWaiterInteractionHandler {
public:
    /// Everything given must outlive the handler. Created disabled.
    WaiterInteractionHandler(ITrashModel& trash, IWaiterModel& waiter, IWorkshopModel& workshop,
                             IOrderManagerModel& orderManager, ICustomerCentralModel& customerCentral,
                             IApplianceCounterModel& applianceCounter, ISoundEffectsModel& sfx);
    ~WaiterInteractionHandler() override;
    WaiterInteractionHandler(const WaiterInteractionHandler&) = delete;
    WaiterInteractionHandler& operator=(const WaiterInteractionHandler&) = delete;

    bool LockForOnlyOneAction() const override { return lockForOnlyOneAction; }
    void SetLockForOnlyOneAction(bool value) override { lockForOnlyOneAction = value; }
    Engine::Event<const WaiterAction&>& OnActionAdded() override { return actionAdded; }
    Engine::Event<>& OnActionExecuted() override { return actionExecuted; }
    Engine::Event<>& OnActionsReset() override { return actionsReset; }
    void Disable() override { enabled = false; }
    void Enable() override { enabled = true; }
    void Clear() override;
    bool Enabled() const override { return enabled; }
    void Dispose() override;

    /// The queue holds an action not yet started.
    bool HasActions() const { return !actions.empty(); }
    /// Queues the action unless taps are refused, and starts it when nothing runs.
    void AddAction(const WaiterAction& action);
    /// Hands the oldest queued action to the waiter; nothing when the queue is empty.
    void ExecuteNextAction();

private:
    void HandleTableInteracted(ITableModel& table);
    void HandleOrderInteracted(IOrderModel& order);
    void HandleTrashInteracted(Engine::Vector3 position);
    void HandleActionExecuted();

    Engine::Event<const WaiterAction&> actionAdded;
    Engine::Event<> actionExecuted;
    Engine::Event<> actionsReset;
    bool lockForOnlyOneAction = false;
    ITrashModel& trash;
    IWaiterModel& waiter;
    IWorkshopModel& workshop;
    IOrderManagerModel& orderManager;
    ICustomerCentralModel& customerCentral;
    IApplianceCounterModel& applianceCounter;
    ISoundEffectsModel& sfx;
    // Unbounded: every accepted tap waits its turn.
    std::deque<WaiterAction> actions;
    bool isExecutingAction = false;
    bool enabled = false;
    bool subscribed = true;
};
