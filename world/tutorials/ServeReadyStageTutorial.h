#pragma once

#include <memory>

#include "world/tutorials/BaseStageTutorialSequence.h"

class ICustomerGroupModel;
class IOrderModel;
class ITableModel;
class IWorkerModel;

/// The stage that brings the counter of ready-made items: a first customer orders only such an item
/// and is served without a cook; a second orders a cooked dish and an item, which the waiter fetches
/// one after the other and serves in one trip. Items and the dish accept taps only when the script
/// asks for them.
class ServeReadyStageTutorial final : public BaseStageTutorialSequence {
public:
    /// Seconds the last line shows before the tutorial ends.
    static constexpr float LAST_LINE_SECONDS = 3.0f;

    ServeReadyStageTutorial();
    void StartTutorial() override;
    void CompleteTutorial() override;
    void InterruptTutorial() override;

    /// The scripted customer of the moment: the first, then the second.
    ICustomerGroupModel* Client() const { return client.get(); }
    /// The first ready item of the map's first counter product, or null.
    IOrderModel* GetReadyOrder() const;

protected:
    void SendStartTutorialAnalytics() override;
    void SendCompletionTutorialAnalytics() override {}

private:
    IWorkerModel* Worker() const { return GetWorker(0); }
    ITableModel* FirstTable() const { return GetTable(0); }
    void DisableReadyOrderInteractable();
    void EnableReadyOrderInteractable();
    void PlaceTutorialHandOverReadyOrder();
    void HideCompanionWhenClientMoves();
    void DisableFoodOrderWhenStartWork();
    void DisableFoodOrderWhenReady();
    void EnableFoodOrder();
    void DisableTableUICompatibleOrder();
    void EnableTableUICompatibleOrder();

    void HandleApplianceRemoved(IOrderModel& item);
    void HandleClientMoving(bool moving);
    void HandleStartWork();
    void HandleOrderComplete(IWorkerModel& worker);
    void HandleQueueState();
    void HandleDecidingState();
    void HandleFirstOrderAvailable();
    void OnTouchAnywhere();
    void HandleReadyOrderInteracted(IOrderModel& item);
    void HandleFirstOrderIncoming();
    void HandleSecondQueueState();
    void HandleSecondOrderAvailable();
    void HandleSecondOrderTaken();
    void HandleCounterItemCollected(IOrderModel& item);
    void HandleDishCollected(IOrderModel& dish);
    void OnTouchAnywhereAfterCollectFood();
    void HandleFinalOrderIncoming();
    void RemoveListeners();

    std::shared_ptr<ICustomerGroupModel> firstClient;
    std::shared_ptr<ICustomerGroupModel> client;
    bool foodOrderInteractable = true;
    int pendingApplianceListeners = 0;
    bool running = false;
};
