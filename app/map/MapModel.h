#pragma once

#include <memory>

#include "economy/quests/model/IQuestManagerModel.h"
#include "economy/upgrades/IUpgradableEntityInfoFactory.h"
#include "economy/upgrades/IUpgradeManagerModel.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/customers/ICustomerModelFactory.h"
#include "floor/groups/ICustomerGroupModelFactory.h"
#include "floor/navigation/IAgentMover.h"
#include "floor/navigation/IAgentMoverUpdater.h"
#include "floor/navigation/INavMeshPath.h"
#include "floor/orders/IApplianceModelFactory.h"
#include "floor/orders/IOrderManagerModel.h"
#include "floor/orders/IOrderModelFactory.h"
#include "floor/orders/IOrderProductManagerModel.h"
#include "floor/orders/IOrderSlotFactory.h"
#include "floor/spawning/ICustomerSpawnerModel.h"
#include "floor/ticket_queue/IOrderQueueModel.h"
#include "floor/ticket_queue/IOrderTicketModelFactory.h"
#include "floor/waiting_line/ICustomerInteractionHandler.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "floor/waiting_line/ICustomerQueueModel.h"
#include "service/combo/IComboManagerModel.h"
#include "service/counter/IApplianceCounterModel.h"
#include "service/helpers/IPlayerHelperManagerModel.h"
#include "service/helpers/IPlayerHelperModelFactory.h"
#include "service/kitchen/ITrashModel.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/kitchen/IWorkshopModel.h"
#include "service/map/IMapModel.h"
#include "service/trackers/ITrackerManagerModel.h"
#include "service/waiter/IChainedActionsTagManagerModel.h"
#include "service/waiter/IWaiterInteractionHandler.h"
#include "service/waiter/IWaiterModel.h"
#include "ui/bottom_bar/BottomElementPlaceholderModel.h"

/// The models of one map. It owns everything the assembly made, keeps them until it is destroyed and
/// disposes those that need it.
class MapModel final : public IMapModel {
public:
    /// What the assembly makes, in the order it makes it; later parts may refer to earlier ones, so
    /// they are released first.
    struct Parts {
        std::unique_ptr<IComboManagerModel> comboManager;
        std::unique_ptr<ICustomerCentralModel> customerCentral;
        std::unique_ptr<IOrderTicketModelFactory> ticketFactory;
        std::unique_ptr<IOrderQueueModel> orderQueue;
        std::unique_ptr<IOrderProductManagerModel> orderProductManager;
        std::unique_ptr<IOrderModelFactory> orderFactory;
        std::unique_ptr<IApplianceModelFactory> applianceFactory;
        std::unique_ptr<IOrderManagerModel> orderManager;
        std::unique_ptr<IOrderSlotFactory> slotFactory;
        std::unique_ptr<IApplianceCounterModel> applianceCounter;
        std::unique_ptr<IWorkerManagerModel> workerManager;
        std::unique_ptr<IWorkshopModel> workshop;
        std::unique_ptr<IAgentMoverUpdater> customerMoverUpdater;
        std::unique_ptr<ICustomerModelFactory> customerFactory;
        std::unique_ptr<ICustomerGroupModelFactory> groupFactory;
        std::unique_ptr<ICustomerSpawnerModel> spawner;
        std::unique_ptr<ICustomerQueueModel> customerQueue;
        std::unique_ptr<ICustomerManagerModel> customerManager;
        std::unique_ptr<ITrackerManagerModel> trackerManager;
        std::unique_ptr<IUpgradableEntityInfoFactory> infoFactory;
        std::unique_ptr<IUpgradeManagerModel> upgradeManager;
        std::unique_ptr<BottomElementPlaceholderModel> bottomBarPlaceholder;
        std::unique_ptr<IBottomBarModel> bottomBar;
        std::unique_ptr<ITrashModel> trash;
        std::unique_ptr<IAgentMoverUpdater> waiterMoverUpdater;
        std::unique_ptr<IAgentMover> waiterMover;
        std::unique_ptr<INavMeshPath> waiterPath;
        std::unique_ptr<IWaiterModel> waiter;
        std::unique_ptr<IWaiterInteractionHandler> waiterInteractionHandler;
        std::unique_ptr<IChainedActionsTagManagerModel> chainedActionsManager;
        std::unique_ptr<ICustomerInteractionHandler> customerInteractionHandler;
        std::unique_ptr<IPlayerHelperModelFactory> helperFactory;
        std::unique_ptr<IPlayerHelperManagerModel> playerHelperManager;
    };

    /// Takes the assembled parts; every one must be set.
    MapModel(::MapId mapId, Parts parts);
    ~MapModel() override;
    MapModel(const MapModel&) = delete;
    MapModel& operator=(const MapModel&) = delete;

    ::MapId MapId() const override { return mapId; }
    IWorkshopModel& Workshop() const override { return *parts.workshop; }
    ICustomerCentralModel& CustomerCentral() const override { return *parts.customerCentral; }
    ICustomerManagerModel& CustomerManager() const override { return *parts.customerManager; }
    IOrderProductManagerModel& OrderProductManagerModel() const override {
        return *parts.orderProductManager;
    }
    IApplianceCounterModel& ApplianceCounter() const override { return *parts.applianceCounter; }
    /// The map's quests: none, as the map assembly makes no quest manager.
    IQuestManagerModel* QuestsManager() const override { return questsManager; }
    /// Hands the map a quest manager that outlives it (or none), for a game that runs quests.
    void SetQuestsManager(IQuestManagerModel* value) { questsManager = value; }
    /// The kitchen's ticket queue.
    IOrderQueueModel& OrderQueue() const { return *parts.orderQueue; }
    /// The factory of the map's customer groups.
    ICustomerGroupModelFactory& GroupFactory() const { return *parts.groupFactory; }
    /// The selected group and the seating gesture.
    ICustomerInteractionHandler& CustomerInteractionHandler() const {
        return *parts.customerInteractionHandler;
    }
    IOrderManagerModel& OrderManager() const override { return *parts.orderManager; }
    IUpgradeManagerModel& UpgradeManager() const override { return *parts.upgradeManager; }
    ITrackerManagerModel& TrackerManager() const override { return *parts.trackerManager; }
    IBottomBarModel& BottomBar() const override { return *parts.bottomBar; }
    IPlayerHelperManagerModel& PlayerHelperManager() const override { return *parts.playerHelperManager; }
    IWaiterModel& Waiter() const override { return *parts.waiter; }
    ITrashModel& Trash() const override { return *parts.trash; }
    IWaiterInteractionHandler& WaiterInteractionHandler() const override {
        return *parts.waiterInteractionHandler;
    }
    IComboManagerModel& ComboManager() const override { return *parts.comboManager; }
    IChainedActionsTagManagerModel& ChainedActionsManager() const override {
        return *parts.chainedActionsManager;
    }

    void ClearStage() override;
    void CollectStage() override;
    void StartStage(const StageSettings& stageSettings) override;
    void Initialize() override;
    void EnableInteractions() override;
    void SoftClearStage() override;
    void ContinueStage() override;
    /// Disposes the hints, the combo, bottom bar, upgrade menu, counter, orders, customers, tables,
    /// kitchen, trackers, customer taps, waiter, waiter taps and tags, then the customers' and the
    /// waiter's mover updaters, in that order; once only. The dishes, the ticket queue and the trash have
    /// nothing to dispose.
    void Dispose() override;

private:
    void ClearStage(bool soft);

    ::MapId mapId;
    IQuestManagerModel* questsManager = nullptr;
    Parts parts;
    bool disposed = false;
};
