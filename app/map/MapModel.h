#pragma once

#include <memory>

#include "app/map/IMapModel.h"
#include "ui/bottom_bar/BottomElementPlaceholderModel.h"

/// The models of one map. It owns everything the assembly made, keeps them until it is destroyed and
/// disposes those that need it.
class MapModel final : public IMapModel {
public:
    /// What the assembly makes, in the order it makes it; later parts may refer to earlier ones, so
    /// they are released first.
    struct Parts {
        std::unique_ptr<StandIns::IComboManagerModel> comboManager;
        std::unique_ptr<StandIns::ICustomerCentralModel> customerCentral;
        std::unique_ptr<StandIns::IOrderTicketModelFactory> ticketFactory;
        std::unique_ptr<StandIns::IOrderQueueModel> orderQueue;
        std::unique_ptr<StandIns::IOrderProductManagerModel> orderProductManager;
        std::unique_ptr<StandIns::IOrderModelFactory> orderFactory;
        std::unique_ptr<StandIns::IApplianceModelFactory> applianceFactory;
        std::unique_ptr<StandIns::IOrderManagerModel> orderManager;
        std::unique_ptr<StandIns::IOrderSlotFactory> slotFactory;
        std::unique_ptr<StandIns::IApplianceCounterModel> applianceCounter;
        std::unique_ptr<StandIns::IWorkerManagerModel> workerManager;
        std::unique_ptr<StandIns::IWorkshopModel> workshop;
        std::unique_ptr<StandIns::IAgentMoverUpdater> customerMoverUpdater;
        std::unique_ptr<StandIns::ICustomerModelFactory> customerFactory;
        std::unique_ptr<StandIns::ICustomerGroupModelFactory> groupFactory;
        std::unique_ptr<StandIns::ICustomerSpawnerModel> spawner;
        std::unique_ptr<StandIns::ICustomerQueueModel> customerQueue;
        std::unique_ptr<StandIns::ICustomerManagerModel> customerManager;
        std::unique_ptr<StandIns::ITrackerManagerModel> trackerManager;
        std::unique_ptr<StandIns::IUpgradableEntityInfoFactory> infoFactory;
        std::unique_ptr<StandIns::IUpgradeManagerModel> upgradeManager;
        std::unique_ptr<BottomElementPlaceholderModel> bottomBarPlaceholder;
        std::unique_ptr<IBottomBarModel> bottomBar;
        std::unique_ptr<StandIns::ITrashModel> trash;
        std::unique_ptr<StandIns::IAgentMoverUpdater> waiterMoverUpdater;
        std::unique_ptr<StandIns::IAgentMover> waiterMover;
        std::unique_ptr<StandIns::INavMeshPath> waiterPath;
        std::unique_ptr<StandIns::IWaiterModel> waiter;
        std::unique_ptr<StandIns::IWaiterInteractionHandler> waiterInteractionHandler;
        std::unique_ptr<StandIns::IChainedActionsTagManagerModel> chainedActionsManager;
        std::unique_ptr<StandIns::ICustomerInteractionHandler> customerInteractionHandler;
        std::unique_ptr<StandIns::IPlayerHelperModelFactory> helperFactory;
        std::unique_ptr<StandIns::IPlayerHelperManagerModel> playerHelperManager;
    };

    /// Takes the assembled parts; every one must be set.
    MapModel(::MapId mapId, Parts parts);
    ~MapModel() override;
    MapModel(const MapModel&) = delete;
    MapModel& operator=(const MapModel&) = delete;

    ::MapId MapId() const override { return mapId; }
    StandIns::IWorkshopModel& Workshop() const override { return *parts.workshop; }
    StandIns::ICustomerCentralModel& CustomerCentral() const override { return *parts.customerCentral; }
    StandIns::ICustomerManagerModel& CustomerManager() const override { return *parts.customerManager; }
    StandIns::IOrderProductManagerModel& OrderProductManagerModel() const override {
        return *parts.orderProductManager;
    }
    StandIns::IApplianceCounterModel& ApplianceCounter() const override { return *parts.applianceCounter; }
    StandIns::IQuestManagerModel* QuestsManager() const override { return nullptr; }
    /// The kitchen's ticket queue.
    StandIns::IOrderQueueModel& OrderQueue() const { return *parts.orderQueue; }
    StandIns::IOrderManagerModel& OrderManager() const override { return *parts.orderManager; }
    StandIns::IUpgradeManagerModel& UpgradeManager() const override { return *parts.upgradeManager; }
    StandIns::ITrackerManagerModel& TrackerManager() const override { return *parts.trackerManager; }
    IBottomBarModel& BottomBar() const override { return *parts.bottomBar; }
    StandIns::IPlayerHelperManagerModel& PlayerHelperManager() const override {
        return *parts.playerHelperManager;
    }
    StandIns::IWaiterModel& Waiter() const override { return *parts.waiter; }
    StandIns::ITrashModel& Trash() const override { return *parts.trash; }
    StandIns::IWaiterInteractionHandler& WaiterInteractionHandler() const override {
        return *parts.waiterInteractionHandler;
    }
    StandIns::IComboManagerModel& ComboManager() const override { return *parts.comboManager; }
    StandIns::IChainedActionsTagManagerModel& ChainedActionsManager() const override {
        return *parts.chainedActionsManager;
    }

    void ClearStage() override;
    void CollectStage() override;
    void StartStage(const StageSettings& stageSettings) override;
    void Initialize() override;
    void EnableInteractions() override;
    void SoftClearStage() override;
    void ContinueStage() override;
    /// Disposes the combo, bottom bar, upgrade menu, counter, orders, customers, tables, kitchen,
    /// trackers, customer taps, waiter, waiter taps and tags, in that order; once only. The dishes,
    /// the ticket queue, the hints and the trash have nothing to dispose.
    void Dispose() override;

private:
    void ClearStage(bool soft);

    ::MapId mapId;
    Parts parts;
    bool disposed = false;
};
