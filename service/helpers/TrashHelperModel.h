#pragma once

#include "floor/central/ICustomerCentralModel.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "service/helpers/HelperFloorState.h"
#include "service/helpers/PlayerHelperModel.h"
#include "service/kitchen/ITrashModel.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/waiter/IWaiterModel.h"

/// The trash hint: the waiter carries dishes no waiting table takes and cannot instead pick up a
/// finished dish; the hand points at the bin after half the guide time.
class TrashHelperModel final : public PlayerHelperModel {
public:
    /// The models must outlive the helper.
    TrashHelperModel(ICustomerCentralModel& customerCentral, ICustomerManagerModel& customerManager,
                     IWorkerManagerModel& workerManager, IWaiterModel& waiter, ITrashModel& trash);
    ~TrashHelperModel() override;

private:
    float DelayFrom(const IHelperIndicatorIntervalSettings& helperSettings) const override {
        return helperSettings.Duration() / 2;
    }
    void Subscribe() override;
    void Unsubscribe() override;
    std::optional<Engine::Vector3> FindTargetPosition() override { return trash.Position(); }

    void Evaluate();
    void HandleFoodCollected(IOrderModel& order);
    void HandleFoodDelivered(IOrderModel& order);
    void HandleDumpFood();
    void HandleCustomerWaitingOrder();
    void HandleOrderComplete();

    ICustomerManagerModel& customerManager;
    IWorkerManagerModel& workerManager;
    IWaiterModel& waiter;
    ITrashModel& trash;
    HelperFloorState floor;
};
