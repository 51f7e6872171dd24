#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "world/tutorials/BaseStageTutorialSequence.h"

class ICustomerGroupModel;
class IOrderModel;
class ITableModel;
class IWorkerModel;

/// The first stage's script: one customer is seated, orders, is served and pays, with the narrator
/// commenting each step and the hand pointing at what to tap. A new player sees a black screen from
/// game start until it begins, and the stage cannot end before it is through.
class BasicStageTutorial final : public BaseStageTutorialSequence {
public:
    static constexpr float INITIAL_CUSTOMERS_DELAY = 1.6f;
    /// Seconds of real time the black screen stays after the start.
    static constexpr float FADE_OUT_DELAY = 0.5f;
    /// Seconds the order waits for the waiter before the hand points at it.
    static constexpr float HELPER_DELAY = 3.0f;
    /// Seconds the last line shows before the tutorial ends.
    static constexpr float LAST_LINE_SECONDS = 2.0f;

    BasicStageTutorial();
    void StartTutorial() override;
    void CompleteTutorial() override;
    void InterruptTutorial() override;
    /// The scripted customer, while it exists.
    ICustomerGroupModel* TutorialCustomer() const { return tutorialCustomer.get(); }

protected:
    void Start() override;
    void SendStartTutorialAnalytics() override;
    void SendCompletionTutorialAnalytics() override;

private:
    ITableModel* TutorialTable() const { return GetTable(0); }
    IWorkerModel* Worker() const { return GetWorker(0); }
    Engine::Routine HoldBlackScreen();
    void SpawnFirstCostumer();
    void HandleQueueState();
    void HandleCustomerAssigned(ICustomerGroupModel& group, bool matched);
    void HandleOrderAvailable();
    void HandleOrderCollected();
    void HandleOrderComplete(IWorkerModel& worker);
    void HandleDishInteracted(IOrderModel& order);
    void HandleOrderReceived(IOrderModel& order);
    void HandleCustomerLeft(ICustomerGroupModel& group);
    Engine::Routine HelperRoutine();
    void DisplayHelper();
    void RemoveListeners();
    void StopHelper();

    std::shared_ptr<ICustomerGroupModel> tutorialCustomer;
    GeneralBalanceSettings customerSettings;
    Engine::Coroutine helperRoutine;
    bool running = false;
};
