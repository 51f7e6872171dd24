#pragma once

#include <memory>

#include "floor/orders/IEntityUpgradeHandler.h"
#include "foundation/data/LocalizedText.h"
#include "foundation/providers/ITimeProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "service/kitchen/IWorkerModel.h"

/// A cook: cooks one dish at a time at its stove, at a speed set by its level and the rush.
class WorkerModel final : public IWorkerModel {
public:
    /// `settings` must outlive the cook; the cook listens to the handler's upgrades from here on.
    WorkerModel(const IWorkerSettings& settings, ICoroutineRunner& runner,
                Quorvane::ITimeProvider& timeProvider, std::unique_ptr<IEntityUpgradeHandler> upgradeHandler);
    ~WorkerModel() override;
    WorkerModel(const WorkerModel&) = delete;
    WorkerModel& operator=(const WorkerModel&) = delete;

    UpgradableEntityType EntityType() const override { return upgradeHandler->Type(); }
    IEntityUpgradeHandler& Handler() const override { return *upgradeHandler; }
    std::string Name() const override { return localizedName.Value(); }
    float ActiveBonus() const override { return WorkSpeedMultiplier(); }
    /// The next level's multiplier; the current one at the highest level.
    float UpgradeBonus() const override;
    int Level() const override { return upgradeHandler->Level(); }
    int MaxLevel() const override { return upgradeHandler->MaxLevel(); }
    int UpgradeSCCost() const override { return upgradeHandler->UpgradeSCCost(); }
    int UpgradeHCCost() const override { return upgradeHandler->UpgradeHCCost(); }
    bool Unlocked() const override { return Level() > 0; }
    bool CanUpgrade() const override { return upgradeHandler->CanUpgrade(); }
    bool Visibility() const override { return visibility; }
    /// Stores the flag and raises OnVisibilityChange, also when it is unchanged.
    void SetVisibility(bool value);
    bool IsRewardAdAvailable() const override { return upgradeHandler->IsRewardAdAvailable(); }
    bool Upgrade(UpgradableEntityRewardType type) override;
    bool CanUpgradeUsing(UpgradableEntityRewardType type) const override {
        return upgradeHandler->CanUpgradeUsing(type);
    }
    void ShowUpgrade() override { SetVisibility(true); }
    void HideUpgrade() override { SetVisibility(false); }
    Engine::Event<>& OnUpgrade() override { return upgrade; }
    Engine::Event<bool>& OnVisibilityChange() override { return visibilityChange; }

    Engine::Event<IWorkerModel&>& OnOrderComplete() override { return orderComplete; }
    Engine::Event<WorkerState>& OnStateChange() override { return stateChange; }
    Engine::Event<IOrderModel&>& OnOrderInteracted() override { return orderInteracted; }
    Engine::Event<IOrderModel&>& OnOrderCollected() override { return orderCollected; }
    Engine::Event<IWorkerModel&>& OnUnlocked() override { return unlocked; }
    Engine::Event<bool>& OnActivated() override { return activated; }
    Engine::Event<>& OnStartWork() override { return startWork; }
    WorkerState State() const override { return state; }
    int Id() const override { return id; }
    IOrderModel* ActiveOrder() const override { return activeOrder; }
    Engine::Vector3 WorkstationFoodPosition() const override;
    void Initialize() override;
    void AssignOrder(IOrderTicketModel& ticket) override;
    IOrderModel* CollectOrder() override;
    void SetWorkerId(int value) override { id = value; }
    void StartWork() override;
    void SetWorkstation(IWorkstationModel& value) override;
    void ResetWorker() override;
    void UpdateComboSpeed(float comboMultiplier) override { activeComboMultiplier = comboMultiplier; }
    void SetBoosting(bool boosting) override;
    IWorkstationModel* Workstation() const override { return workstation; }
    void ReleaseWorkstation() override;
    void Dispose() override;

    /// The level's speed factor: cooking runs at (2 - factor) times game time.
    float WorkSpeedMultiplier() const;
    /// Whether the cooking routine runs.
    bool Cooking() const { return workRoutine.IsRunning(); }

private:
    Engine::Routine Work();
    void ChangeState(WorkerState value);
    void HandleOrderCompleted();
    void HandleOrderInteracted(IOrderModel& order);
    void HandleUpgrade() { upgrade.Invoke(); }
    // Lets go of the dish and the ticket still flying, and stops the routine that cooked the dish, so it
    // cannot feed the next dish while that dish's ticket is in flight.
    void ClearOrder();
    void UpdateWorkstation();

    Engine::Event<IWorkerModel&> orderComplete;
    Engine::Event<WorkerState> stateChange;
    Engine::Event<IOrderModel&> orderInteracted;
    Engine::Event<IOrderModel&> orderCollected;
    Engine::Event<> upgrade;
    Engine::Event<> startWork;
    Engine::Event<bool> visibilityChange;
    Engine::Event<IWorkerModel&> unlocked;
    Engine::Event<bool> activated;
    Quorvane::LocalizedText localizedName{"Worker"};
    WorkerState state = WorkerState::Idle;
    int id = 0;
    IWorkstationModel* workstation = nullptr;
    const IWorkerSettings& settings;
    UniqueCoroutine workRoutine;
    Quorvane::ITimeProvider& timeProvider;
    std::unique_ptr<IEntityUpgradeHandler> upgradeHandler;
    float activeComboMultiplier = 1;
    IOrderModel* activeOrder = nullptr;
    // The ticket whose arrival starts the cooking; the ticket's event dies with it, so the cook only
    // forgets it rather than reaching into a ticket the queue may have removed.
    const IOrderTicketModel* pendingTicket = nullptr;
    std::shared_ptr<int> life = std::make_shared<int>(0);
    bool visibility = false;
    bool disposed = false;
};
