#include "app/map/MapModelFactory.h"

#include "app/map/MapModel.h"
#include "app/journal/StartupJournal.h"
#include "app/standins/FloorStandIns.h"
#include "app/startup/ApplicationSession.h"
#include "foundation/core/Exceptions.h"
#include "foundation/providers/RandomProvider.h"
#include "foundation/providers/TimeProvider.h"
#include "ui/bottom_bar/BottomBarModelFactory.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/wallets/ISoftCurrencyWalletProvider.h"
#include "economy/wallets/IWalletsProvider.h"
#include "floor/INavMesh.h"
#include "online/IAnalytics.h"
#include "online/IAnalyticsManager.h"
#include "service/IComboManagerModel.h"

using namespace StandIns;

std::unique_ptr<IMapModel> MapModelFactory::Create(
    IMapDatabases& mapDatabases, MapId mapId, MapData& data,
    const GeneralBalanceSettings& generalBalanceSettings, IGameSpeedSettings& gameSpeedSettings,
    IFastServiceSettings& fastServiceSettings, const MapSettings& settings,
    const MapWaveSettings& waveSettings, IHelperIndicatorSettings& helperIndicatorSettings,
    IComboSettings& comboSettings, ICoroutineRunner& runner, IWalletsProvider& walletsProvider,
    IAnalyticsManager& analyticsManager, IAnalytics& analytics,
    IUpgradableEntityManagerModel& upgradableEntityManager, IToastModel& toast, ISoundEffectsModel& sfx,
    IMusicModel& music, IPopupManagerModel& popupManager) {
    if (settings.CustomerManager().Customers().empty()) {
        throw Quorvane::InvalidOperationException("The map " + std::to_string(static_cast<int>(mapId)) +
                                                  " lists no customer group settings.");
    }
    Quorvane::ITimeProvider& timeProvider = Quorvane::TimeProvider::Instance();
    MapModel::Parts p;

    p.comboManager = std::make_unique<ComboManagerModel>(comboSettings, runner, timeProvider, sfx, music,
                                                         analyticsManager);
    IComboManagerModel& combo = *p.comboManager;

    p.customerCentral = CustomerCentralModelFactory::Create(gameSpeedSettings, combo);

    p.ticketFactory = std::make_unique<OrderTicketModelFactory>(runner);
    p.orderQueue = OrderQueueModelFactory::Create(*p.ticketFactory, gameSpeedSettings);

    p.orderProductManager = OrderProductManagerModelFactory::Create(upgradableEntityManager);

    p.orderFactory = std::make_unique<OrderModelFactory>(*p.orderProductManager, runner, analyticsManager,
                                                         Quorvane::RandomProvider::Instance());
    p.applianceFactory =
        std::make_unique<ApplianceModelFactory>(*p.orderProductManager, runner, analyticsManager);

    p.orderManager = OrderManagerModelFactory::Create(*p.orderFactory, *p.applianceFactory);

    p.slotFactory = std::make_unique<OrderSlotFactory>();
    p.applianceCounter = std::make_unique<ApplianceCounterModel>(*p.slotFactory, *p.orderManager);

    p.workerManager = WorkerManagerModelFactory::Create(*p.orderManager, upgradableEntityManager, combo);

    p.workshop = WorkshopModelFactory::Create(data.Workshop.get(), settings.Workshop(), *p.orderQueue,
                                              *p.workerManager);

    p.customerMoverUpdater = std::make_unique<AgentMoverUpdater>(runner);
    p.customerFactory =
        std::make_unique<CustomerModelFactory>(runner, *p.customerMoverUpdater, gameSpeedSettings);

    p.groupFactory = std::make_unique<CustomerGroupModelFactory>(
        settings.CustomerManager().Customers().front(), generalBalanceSettings, fastServiceSettings, runner,
        *p.orderManager, *p.customerFactory, analyticsManager, analytics);

    p.spawner =
        CustomerSpawnerModelFactory::Create(waveSettings, *p.groupFactory, *p.customerCentral, runner);

    p.customerQueue = CustomerQueueModelFactory::Create(generalBalanceSettings);

    p.customerManager =
        CustomerManagerModelFactory::Create(settings.CustomerManager(), *p.spawner, *p.customerQueue, combo);

    p.trackerManager =
        TrackerManagerModelFactory::Create(*p.customerCentral, *p.customerManager, runner, timeProvider);

    // The upgrade menu pays from the wallet active right now, and reports to the process's analytics.
    p.infoFactory = std::make_unique<UpgradableEntityInfoFactory>(mapDatabases.TablesDatabase(),
                                                                  mapDatabases.ProductDatabase());
    ISoftCurrencyWalletProvider& walletProvider = walletsProvider;
    p.upgradeManager = std::make_unique<UpgradeManagerModel>(
        upgradableEntityManager, walletProvider.GetActiveSoftCurrencyWallet(), *p.infoFactory,
        ApplicationSession::Analytics(), popupManager, sfx);

    p.bottomBarPlaceholder = std::make_unique<BottomElementPlaceholderModel>();
    p.bottomBar = BottomBarModelFactory::Create({p.upgradeManager.get(), p.bottomBarPlaceholder.get()});
    StartupJournal::Record("BottomBarModel");

    p.trash = std::make_unique<TrashModel>();

    p.waiterMoverUpdater = std::make_unique<AgentMoverUpdater>(runner);
    p.waiterMover = std::make_unique<AgentMover>(gameSpeedSettings.WaiterMoveSpeed(), 0.0f,
                                                 *p.waiterMoverUpdater, timeProvider, runner);
    INavMesh& navMesh = QuorNavMesh::Instance();
    p.waiterPath = std::make_unique<QuorNavMeshPath>();

    p.waiter = std::make_unique<WaiterModel>(toast, *p.waiterMover, navMesh, *p.waiterPath, *p.workshop,
                                             *p.orderManager, *p.customerCentral, *p.applianceCounter, combo,
                                             combo, sfx);

    p.waiterInteractionHandler = std::make_unique<WaiterInteractionHandler>(
        *p.trash, *p.waiter, *p.workshop, *p.orderManager, *p.customerCentral, *p.applianceCounter, sfx);

    p.chainedActionsManager = std::make_unique<ChainedActionsTagManagerModel>(
        *p.waiterInteractionHandler, std::make_unique<ChainedActionsTagModelFactory>());

    p.customerInteractionHandler =
        std::make_unique<CustomerInteractionHandler>(toast, *p.customerCentral, *p.customerManager, sfx);

    p.helperFactory = std::make_unique<PlayerHelperModelFactory>(
        *p.customerCentral, *p.customerInteractionHandler, *p.customerQueue, *p.customerManager,
        *p.workerManager, *p.applianceCounter, *p.waiter, *p.trash);
    p.playerHelperManager = std::make_unique<PlayerHelperManagerModel>(
        helperIndicatorSettings, *p.helperFactory, timeProvider, runner);

    return std::make_unique<MapModel>(mapId, std::move(p));
}
