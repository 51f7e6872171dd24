/*
 * Builds the object graph of one map and hands it over as a single MapModel. Construction runs
 * from the combo, tables and orders through the counter, kitchen and customers to the upgrades,
 * the waiter, the tap handlers and the hints, because constructors take references to models made
 * earlier. What the map owns is collected in Parts, while clocks, randomness and the navigation
 * mesh come from process-wide instances. Moving a step above something it dereferences would
 * dereference an empty pointer.
 */
#include "app/map/MapModelFactory.h"

#include "app/map/MapModel.h"
#include "common/analytics/IAnalytics.h"
#include "common/analytics/IAnalyticsManager.h"
#include "common/journal/StartupJournal.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/upgrades/OrderProductManagerModel.h"
#include "economy/upgrades/UpgradableEntityInfoFactory.h"
#include "economy/upgrades/UpgradeManagerModel.h"
#include "economy/wallets/ISoftCurrencyWalletProvider.h"
#include "economy/wallets/IWalletsProvider.h"
#include "floor/central/CustomerCentralModelFactory.h"
#include "floor/customers/CustomerModelFactory.h"
#include "floor/groups/CustomerGroupModelFactory.h"
#include "floor/navigation/AgentMover.h"
#include "floor/navigation/AgentMoverUpdater.h"
#include "floor/navigation/INavMesh.h"
#include "floor/navigation/QuorNavMesh.h"
#include "floor/navigation/QuorNavMeshPath.h"
#include "floor/orders/OrderManagerModel.h"
#include "floor/orders/OrderModelFactory.h"
#include "floor/orders/OrderSlot.h"
#include "floor/spawning/CustomerSpawnerModel.h"
#include "floor/ticket_queue/OrderQueueModel.h"
#include "floor/ticket_queue/OrderTicketModelFactory.h"
#include "floor/waiting_line/CustomerInteractionHandler.h"
#include "floor/waiting_line/CustomerManagerModel.h"
#include "floor/waiting_line/CustomerQueueModel.h"
#include "foundation/core/Exceptions.h"
#include "foundation/providers/RandomProvider.h"
#include "foundation/providers/TimeProvider.h"
#include "service/combo/ComboManagerModel.h"
#include "service/counter/ApplianceCounterModel.h"
#include "service/counter/ApplianceModelFactory.h"
#include "service/helpers/PlayerHelperManagerModel.h"
#include "service/helpers/PlayerHelperModelFactory.h"
#include "service/kitchen/TrashModel.h"
#include "service/kitchen/WorkerManagerModel.h"
#include "service/kitchen/WorkshopModel.h"
#include "service/trackers/TrackerManagerModelFactory.h"
#include "service/waiter/ChainedActionsTagManagerModel.h"
#include "service/waiter/ChainedActionsTagModelFactory.h"
#include "service/waiter/WaiterInteractionHandler.h"
#include "service/waiter/WaiterModel.h"
#include "ui/bottom_bar/BottomBarModelFactory.h"

std::unique_ptr<IMapModel> MapModelFactory::Create(const MapModelDependencies& deps) {
    // Checked before anything is built, because the group factory below takes front() of this
    // list, which is undefined on an empty one. For a map id of 3 the message reads "The map 3
    // lists no customer group settings."
    if (deps.settings.CustomerManager().Customers().empty()) {
        throw Quorvane::InvalidOperationException("The map " + std::to_string(static_cast<int>(deps.mapId)) +
                                                  " lists no customer group settings.");
    }
    // One clock serves the combo, the trackers, the waiter's mover and the hints.
    Quorvane::ITimeProvider& timeProvider = Quorvane::TimeProvider::Instance();
    // The models refer to each other's heap objects, not to these pointers, so the references stay
    // valid when p is moved into the map model. If a later step throws, p releases what was built
    // so far, newest first.
    MapModel::Parts p;

    p.comboManager = std::make_unique<::ComboManagerModel>(deps.comboSettings, deps.runner, timeProvider,
                                                           deps.sfx, deps.music, deps.analyticsManager);
    StartupJournal::Record("ComboManagerModel");
    // Names the object itself rather than the pointer in p; the tables, workers, customers and
    // waiter all receive this one combo manager.
    IComboManagerModel& combo = *p.comboManager;

    p.customerCentral = ::CustomerCentralModelFactory::Create(deps.gameSpeedSettings, combo);
    StartupJournal::Record("CustomerCentralModel");

    // Kept in Parts rather than as a local, so that the factory lives as long as the queue that is
    // given it.
    p.ticketFactory = std::make_unique<::OrderTicketModelFactory>(deps.runner);
    StartupJournal::Record("OrderTicketModelFactory");
    p.orderQueue = ::OrderQueueModelFactory::Create(*p.ticketFactory, deps.gameSpeedSettings);
    StartupJournal::Record("OrderQueueModel");

    // Comes before the order and appliance factories, which both take it, so orders and appliances
    // work from the same set of dishes.
    p.orderProductManager = ::OrderProductManagerModelFactory::Create(deps.upgradableEntityManager);
    StartupJournal::Record("OrderProductManagerModel");

    p.orderFactory = std::make_unique<::OrderModelFactory>(*p.orderProductManager, deps.runner,
                                                           Quorvane::RandomProvider::Instance());
    StartupJournal::Record("OrderModelFactory");
    p.applianceFactory =
        std::make_unique<::ApplianceModelFactory>(*p.orderProductManager, deps.runner, deps.analyticsManager);
    StartupJournal::Record("ApplianceModelFactory");

    // The counter, workers, customer groups, waiter and waiter taps below all share this one order
    // manager.
    p.orderManager = ::OrderManagerModelFactory::Create(*p.orderFactory, *p.applianceFactory);
    StartupJournal::Record("OrderManagerModel");

    p.slotFactory = std::make_unique<::OrderSlotFactory>();
    StartupJournal::Record("OrderSlotFactory");
    p.applianceCounter = std::make_unique<::ApplianceCounterModel>(*p.slotFactory, *p.orderManager);
    StartupJournal::Record("ApplianceCounterModel");

    // Must precede the kitchen, which takes it, and the hints, which are built from it as well.
    p.workerManager =
        ::WorkerManagerModelFactory::Create(*p.orderManager, deps.upgradableEntityManager, combo);
    StartupJournal::Record("WorkerManagerModel");

    // The saved workshop record is passed as a raw pointer; ownership stays with the map data,
    // which therefore has to outlive the kitchen.
    p.workshop = ::WorkshopModelFactory::Create(deps.data.Workshop.get(), deps.settings.Workshop(),
                                                *p.orderQueue, *p.workerManager);
    StartupJournal::Record("WorkshopModel");

    // Customers and waiter get separate updaters, both on the same runner. The map model disposes
    // each of them on its own.
    p.customerMoverUpdater = std::make_unique<AgentMoverUpdater>(deps.runner);
    StartupJournal::Record("AgentMoverUpdater");
    p.customerFactory = std::make_unique<::CustomerModelFactory>(deps.runner, *p.customerMoverUpdater,
                                                                 deps.gameSpeedSettings);
    StartupJournal::Record("CustomerModelFactory");

    // Only the first customer entry reaches the group factory: with three entries listed, the
    // second and third are not passed here. The customer manager below receives the whole settings
    // object.
    p.groupFactory = std::make_unique<::CustomerGroupModelFactory>(
        deps.settings.CustomerManager().Customers().front(), deps.generalBalanceSettings,
        deps.fastServiceSettings, deps.runner, *p.orderManager, *p.customerFactory, deps.analyticsManager,
        deps.analytics);
    StartupJournal::Record("CustomerGroupModelFactory");

    // Connects the wave settings to the floor: the spawner gets the group factory and the tables,
    // and is in turn handed to the customer manager.
    p.spawner = ::CustomerSpawnerModelFactory::Create(deps.waveSettings, *p.groupFactory, *p.customerCentral,
                                                      deps.runner);
    StartupJournal::Record("CustomerSpawnerModel");

    p.customerQueue = ::CustomerQueueModelFactory::Create(deps.generalBalanceSettings);
    StartupJournal::Record("CustomerQueueModel");

    p.customerManager = ::CustomerManagerModelFactory::Create(deps.settings.CustomerManager(), *p.spawner,
                                                              *p.customerQueue, combo);
    StartupJournal::Record("CustomerManagerModel");

    p.trackerManager = ::TrackerManagerModelFactory::Create(*p.customerCentral, *p.customerManager,
                                                            deps.runner, timeProvider);
    StartupJournal::Record("TrackerManagerModel");

    // The upgrade menu pays from the wallet active right now, and reports to the process's analytics.
    p.infoFactory = std::make_unique<::UpgradableEntityInfoFactory>(deps.mapDatabases.TablesDatabase(),
                                                                    deps.mapDatabases.ProductDatabase());
    StartupJournal::Record("UpgradableEntityInfoFactory");
    // Views the wallets provider through its soft currency interface. The menu is handed the
    // wallet found here and not the provider, so it has no means of asking for another one.
    ISoftCurrencyWalletProvider& walletProvider = deps.walletsProvider;
    p.upgradeManager = std::make_unique<::UpgradeManagerModel>(
        deps.upgradableEntityManager, walletProvider.GetActiveSoftCurrencyWallet(), *p.infoFactory,
        &deps.analyticsManager, deps.popupManager, deps.sfx);
    StartupJournal::Record("UpgradeManagerModel");

    p.bottomBarPlaceholder = std::make_unique<BottomElementPlaceholderModel>();
    // The bar receives plain pointers, with the upgrade menu first and the placeholder second.
    // Both objects are owned by Parts, which is why the placeholder is stored there too.
    p.bottomBar = BottomBarModelFactory::Create({p.upgradeManager.get(), p.bottomBarPlaceholder.get()});
    StartupJournal::Record("BottomBarModel");

    p.trash = std::make_unique<::TrashModel>();
    StartupJournal::Record("TrashModel");

    p.waiterMoverUpdater = std::make_unique<AgentMoverUpdater>(deps.runner);
    StartupJournal::Record("AgentMoverUpdater");
    // The waiter's speed is read from the settings here, at assembly, whereas the customer factory
    // above is given the settings object itself.
    p.waiterMover = std::make_unique<AgentMover>(deps.gameSpeedSettings.WaiterMoveSpeed(), 0.0f,
                                                 *p.waiterMoverUpdater, timeProvider, deps.runner);
    StartupJournal::Record("AgentMover");
    // A process-wide instance that the map only borrows, so it has no place in Parts; the path
    // made next belongs to this map.
    INavMesh& navMesh = QuorNavMesh::Instance();
    p.waiterPath = std::make_unique<QuorNavMeshPath>();
    StartupJournal::Record("QuorNavMeshPath");

    // The combo manager is passed twice on purpose of the signature: it fills two neighbouring
    // parameters, and both must be the map's own combo.
    p.waiter = std::make_unique<::WaiterModel>(deps.toast, *p.waiterMover, navMesh, *p.waiterPath,
                                               *p.workshop, *p.orderManager, *p.customerCentral,
                                               *p.applianceCounter, combo, combo, deps.sfx);
    StartupJournal::Record("WaiterModel");

    // Built before the seating handler, so a table tap reaches the waiter first.
    p.waiterInteractionHandler = std::make_unique<::WaiterInteractionHandler>(
        *p.trash, *p.waiter, *p.workshop, *p.orderManager, *p.customerCentral, *p.applianceCounter, deps.sfx);
    StartupJournal::Record("WaiterInteractionHandler");

    // Unlike the other factories this one is not kept in Parts: it is moved into the tag manager,
    // and tagFactory is empty afterwards.
    auto tagFactory = std::make_unique<::ChainedActionsTagModelFactory>();
    StartupJournal::Record("ChainedActionsTagModelFactory");
    p.chainedActionsManager =
        std::make_unique<::ChainedActionsTagManagerModel>(*p.waiterInteractionHandler, std::move(tagFactory));
    StartupJournal::Record("ChainedActionsTagManagerModel");

    p.customerInteractionHandler = std::make_unique<::CustomerInteractionHandler>(
        deps.toast, *p.customerCentral, *p.customerManager, deps.sfx);
    StartupJournal::Record("CustomerInteractionHandler");

    // The hints draw on eight models, from the tables to the trash, so their factory can only be
    // made once all of those exist. Being declared last in Parts, the hint manager and this
    // factory are also the first to be released.
    p.helperFactory = std::make_unique<::PlayerHelperModelFactory>(
        *p.customerCentral, *p.customerInteractionHandler, *p.customerQueue, *p.customerManager,
        *p.workerManager, *p.applianceCounter, *p.waiter, *p.trash);
    StartupJournal::Record("PlayerHelperModelFactory");
    p.playerHelperManager = std::make_unique<::PlayerHelperManagerModel>(
        deps.helperIndicatorSettings, *p.helperFactory, timeProvider, deps.runner);
    StartupJournal::Record("PlayerHelperManagerModel");

    // Ownership of all parts passes to the map model, whose constructor checks the required ones.
    // The models are only built and linked at this point; the caller still has to call Initialize
    // and then start a stage.
    return std::make_unique<MapModel>(deps.mapId, std::move(p));
}
