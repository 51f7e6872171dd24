#pragma once

// Stand-ins for the restaurant floor, the kitchen and the stage screens until those subsystems land,
// together with the upgrade menu and the saga map's side that the map's screen controller reads. Each
// keeps only what the map's assembly, its model and its controllers call, records its making and the
// calls made on it in the start-up journal, and hosts a routine on the map's routine host where the
// real one starts one at construction.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/IMusicModel.h"
#include "app/audio/ISoundEffectsModel.h"
#include "app/standins/EconomyStandIns.h"
#include "app/standins/OnlineStandIns.h"
#include "app/standins/ShellStandIns.h"
#include "app/standins/StageStandIns.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/lazy/ILazy.h"
#include "foundation/providers/IRandomProvider.h"
#include "foundation/providers/ITimeProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "persistence/records/MapData.h"
#include "persistence/remote_config/interfaces/IComboSettings.h"
#include "persistence/remote_config/interfaces/IFastServiceSettings.h"
#include "persistence/remote_config/interfaces/IGameSpeedSettings.h"
#include "persistence/remote_config/interfaces/IHelperIndicatorSettings.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "persistence/remote_config/records/StageManagerSettings.h"
#include "persistence/remote_config/records/WavesBalanceSettings.h"
#include "ui/bottom_bar/BaseBottomBarElementModel.h"
#include "ui/bottom_bar/IBottomBarUIView.h"

namespace Engine {
class Transform;
}
class UIParticles;

namespace StandIns {

// ---------------------------------------------------------------------------------------------------
// Visual databases

/// The looks of a map's customers.
class CustomerSpawnerVisualDatabase {
public:
    VELMORA_JSON_RECORD(CustomerSpawnerVisualDatabase)
};

/// The looks of a map's tables.
class CustomerCentralVisualDatabase {
public:
    VELMORA_JSON_RECORD(CustomerCentralVisualDatabase)
};

/// The looks of every dish and counter product, shared by all maps.
class OrderProductVisualDatabase : public Quorvane::ResourcesDatabase<OrderProductVisualDatabase> {
public:
    VELMORA_JSON_RECORD(OrderProductVisualDatabase)
};

// ---------------------------------------------------------------------------------------------------
// Models of the floor and the kitchen

/// Takes the combo into account (the tables and the waiter).
class IComboListener {
public:
    virtual ~IComboListener() = default;
};

/// Tells when the rush boost starts and ends.
class IComboNotifier {
public:
    virtual ~IComboNotifier() = default;
};

/// The combo and rush of one map.
class IComboManagerModel : public IComboListener, public IComboNotifier {
public:
    /// Stops the score routine.
    virtual void Dispose() = 0;
};

class ComboManagerModel final : public IComboManagerModel {
public:
    /// Starts the score routine on the host.
    ComboManagerModel(IComboSettings& settings, ICoroutineRunner& runner,
                      Quorvane::ITimeProvider& timeProvider, ISoundEffectsModel& sfx, IMusicModel& music,
                      IAnalyticsManager& analyticsManager);
    void Dispose() override;

private:
    ICoroutineRunner& runner;
    std::shared_ptr<Engine::ObjectLife> runnerLife;
    Engine::Coroutine scoreRoutine;
};

/// The tables of one map.
class ICustomerCentralModel {
public:
    virtual ~ICustomerCentralModel() = default;
    /// Raised with the id of each table the model creates.
    virtual Engine::Event<int>& OnTableCreated() = 0;
    /// Creates the map's tables, announcing each.
    virtual void Initialize() = 0;
    /// Sizes and colours the tables for a stage.
    virtual void UpdateTables(const std::vector<TableStageSettings>& tablesSettings) = 0;
    /// Every table waiting for payment collects it.
    virtual void CollectPayments() = 0;
    /// Resets every built table.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};

struct CustomerCentralModelFactory {
    static std::unique_ptr<ICustomerCentralModel> Create(IGameSpeedSettings& gameSpeedSettings,
                                                         IComboListener& comboListener);
};

/// Makes the kitchen's order tickets.
class IOrderTicketModelFactory {
public:
    virtual ~IOrderTicketModelFactory() = default;
};

class OrderTicketModelFactory final : public IOrderTicketModelFactory {
public:
    explicit OrderTicketModelFactory(ICoroutineRunner& runner);
};

/// The kitchen's ticket queue.
class IOrderQueueModel {
public:
    virtual ~IOrderQueueModel() = default;
};

struct OrderQueueModelFactory {
    static std::unique_ptr<IOrderQueueModel> Create(IOrderTicketModelFactory& ticketModelFactory,
                                                    IGameSpeedSettings& gameSpeedSettings);
};

/// The dishes and counter products of the map.
class IOrderProductManagerModel {
public:
    virtual ~IOrderProductManagerModel() = default;
    /// Adds the map's dishes, then its counter products.
    virtual void Initialize(MapId mapId) = 0;
};

struct OrderProductManagerModelFactory {
    static std::unique_ptr<IOrderProductManagerModel> Create(IUpgradableEntityManagerModel& entityManager);
};

/// Makes the guests' dish orders.
class IOrderModelFactory {
public:
    virtual ~IOrderModelFactory() = default;
};

class OrderModelFactory final : public IOrderModelFactory {
public:
    OrderModelFactory(IOrderProductManagerModel& productManager, ICoroutineRunner& runner,
                      IAnalyticsManager& analyticsManager, Quorvane::IRandomProvider& random);
};

/// Makes the counter's appliance orders.
class IApplianceModelFactory {
public:
    virtual ~IApplianceModelFactory() = default;
};

class ApplianceModelFactory final : public IApplianceModelFactory {
public:
    ApplianceModelFactory(IOrderProductManagerModel& productManagerModel, ICoroutineRunner& runner,
                          IAnalyticsManager& analyticsManager);
};

/// Every order of the map.
class IOrderManagerModel {
public:
    virtual ~IOrderManagerModel() = default;
    /// Clears the orders and keeps the stage's highest appliance index and dish count.
    virtual void NewStageSetup(int applianceIndex, int dishes) = 0;
    /// Clears the orders.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};

struct OrderManagerModelFactory {
    static std::unique_ptr<IOrderManagerModel> Create(IOrderModelFactory& orderFactory,
                                                      IApplianceModelFactory& applianceFactory);
};

/// Makes the counter's slots.
class IOrderSlotFactory {
public:
    virtual ~IOrderSlotFactory() = default;
};

class OrderSlotFactory final : public IOrderSlotFactory {
public:
    OrderSlotFactory();
};

/// The counter of ready-made products.
class IApplianceCounterModel {
public:
    virtual ~IApplianceCounterModel() = default;
    /// Sets up one slot per counter slot of the view.
    virtual void SetupSlots(int slotCount) = 0;
    /// The slots set up so far.
    virtual int SlotCount() const = 0;
    /// Puts the stage's first appliances on the counter.
    virtual void NewStageSetup() = 0;
    /// Empties the counter.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};

class ApplianceCounterModel final : public IApplianceCounterModel {
public:
    ApplianceCounterModel(IOrderSlotFactory& slotFactory, IOrderManagerModel& orderManager);
    void SetupSlots(int slotCount) override;
    int SlotCount() const override { return slots; }
    void NewStageSetup() override;
    void Clear() override;
    void Dispose() override;

private:
    int slots = 0;
};

/// The cooks of the map.
class IWorkerManagerModel {
public:
    virtual ~IWorkerManagerModel() = default;
};

struct WorkerManagerModelFactory {
    static std::unique_ptr<IWorkerManagerModel> Create(IOrderManagerModel& orderManager,
                                                       IUpgradableEntityManagerModel& entityManager,
                                                       IComboNotifier& comboNotifier);
};

/// The kitchen: the ticket queue and the cooks.
class IWorkshopModel {
public:
    virtual ~IWorkshopModel() = default;
    /// Sets up the cooks of the map.
    virtual void Initialize(MapId mapId) = 0;
    /// Empties the kitchen for a new stage.
    virtual void NewStageSetup() = 0;
    /// The same as NewStageSetup.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};

struct WorkshopModelFactory {
    static std::unique_ptr<IWorkshopModel> Create(WorkshopData* data, const WorkshopSettings& settings,
                                                  IOrderQueueModel& orderQueue,
                                                  IWorkerManagerModel& workerManager);
};

/// Moves the walking agents of one kind each frame.
class IAgentMoverUpdater {
public:
    virtual ~IAgentMoverUpdater() = default;
};

class AgentMoverUpdater final : public IAgentMoverUpdater {
public:
    /// Starts the update routine on the host at once.
    explicit AgentMoverUpdater(ICoroutineRunner& runner);
};

/// Makes the customers of a group.
class ICustomerModelFactory {
public:
    virtual ~ICustomerModelFactory() = default;
};

class CustomerModelFactory final : public ICustomerModelFactory {
public:
    CustomerModelFactory(ICoroutineRunner& runner, IAgentMoverUpdater& agentMoverUpdater,
                         IGameSpeedSettings& gameSpeedSettings);
};

/// Makes the customer groups.
class ICustomerGroupModelFactory {
public:
    virtual ~ICustomerGroupModelFactory() = default;
};

class CustomerGroupModelFactory final : public ICustomerGroupModelFactory {
public:
    CustomerGroupModelFactory(const CustomerGroupSettings& settings,
                              const GeneralBalanceSettings& generalBalanceSettings,
                              IFastServiceSettings& fastServiceSettings, ICoroutineRunner& runner,
                              IOrderManagerModel& orderManager, ICustomerModelFactory& customerFactory,
                              IAnalyticsManager& analyticsManager, IAnalytics& analytics);
};

/// The waves of customer groups.
class ICustomerSpawnerModel {
public:
    virtual ~ICustomerSpawnerModel() = default;
};

struct CustomerSpawnerModelFactory {
    /// The spawner starts its routine on the host.
    static std::unique_ptr<ICustomerSpawnerModel> Create(const MapWaveSettings& settings,
                                                         ICustomerGroupModelFactory& customerFactory,
                                                         ICustomerCentralModel& customerCentral,
                                                         ICoroutineRunner& runner);
};

/// The waiting line.
class ICustomerQueueModel {
public:
    virtual ~ICustomerQueueModel() = default;
};

struct CustomerQueueModelFactory {
    static std::unique_ptr<ICustomerQueueModel> Create(const GeneralBalanceSettings& settings);
};

/// The customer groups of the map.
class ICustomerManagerModel {
public:
    virtual ~ICustomerManagerModel() = default;
    /// The waiting line of the groups.
    virtual ICustomerQueueModel& CustomerQueue() const = 0;
    /// Ends spawning and removes the customers.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};

struct CustomerManagerModelFactory {
    static std::unique_ptr<ICustomerManagerModel> Create(const CustomerManagerSettings& settings,
                                                         ICustomerSpawnerModel& customerSpawner,
                                                         ICustomerQueueModel& customerQueue,
                                                         IComboNotifier& comboNotifier);
};

/// The stage's money, objective and constraint trackers.
class ITrackerManagerModel {
public:
    virtual ~ITrackerManagerModel() = default;
    virtual void Dispose() = 0;
};

struct TrackerManagerModelFactory {
    static std::unique_ptr<ITrackerManagerModel> Create(ICustomerCentralModel& customerCentral,
                                                        ICustomerManagerModel& customerManager,
                                                        ICoroutineRunner& runner,
                                                        Quorvane::ITimeProvider& timeProvider);
};

/// The trash bin.
class ITrashModel {
public:
    virtual ~ITrashModel() = default;
    /// Where the waiter walks to throw a dish away.
    virtual void SetupPosition(Engine::Vector3 position) = 0;
    virtual Engine::Vector3 Position() const = 0;
};

class TrashModel final : public ITrashModel {
public:
    TrashModel();
    void SetupPosition(Engine::Vector3 value) override { position = value; }
    Engine::Vector3 Position() const override { return position; }

private:
    Engine::Vector3 position;
};

/// One walking agent.
class IAgentMover {
public:
    virtual ~IAgentMover() = default;
};

class AgentMover final : public IAgentMover {
public:
    /// Starts the smooth-rotation routine on the host.
    AgentMover(float baseMoveSpeed, float baseRotationSpeed, IAgentMoverUpdater& agentMoverUpdater,
               Quorvane::ITimeProvider& timeProvider, ICoroutineRunner& runner);
    float BaseMoveSpeed() const { return baseMoveSpeed; }

private:
    float baseMoveSpeed;
};

/// The walkable area.
class INavMesh {
public:
    virtual ~INavMesh() = default;
};

class QuorNavMesh final : public INavMesh {
public:
    /// The shared query object.
    static QuorNavMesh& Instance();
};

/// A reusable path buffer.
class INavMeshPath {
public:
    virtual ~INavMeshPath() = default;
};

class QuorNavMeshPath final : public INavMeshPath {
public:
    QuorNavMeshPath();
};

/// The penguin waiter.
class IWaiterModel {
public:
    virtual ~IWaiterModel() = default;
    /// Announces the stage's start.
    virtual void NewStageSetup() = 0;
    /// Empties the tray and resets the waiter.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};

class WaiterModel final : public IWaiterModel {
public:
    WaiterModel(IToastModel& toast, IAgentMover& mover, INavMesh& navMesh, INavMeshPath& path,
                IWorkshopModel& workshop, IOrderManagerModel& orderManager,
                ICustomerCentralModel& customerCentral, IApplianceCounterModel& applianceCounter,
                IComboListener& comboListener, IComboNotifier& comboNotifier, ISoundEffectsModel& sfx);
    void NewStageSetup() override;
    void Clear() override;
    void Dispose() override;
};

/// The queue of tapped waiter actions.
class IWaiterInteractionHandler {
public:
    virtual ~IWaiterInteractionHandler() = default;
    /// Accepts taps from now on.
    virtual void Enable() = 0;
    /// Empties the queue and stops accepting taps.
    virtual void Clear() = 0;
    /// Whether taps are accepted.
    virtual bool Enabled() const = 0;
    virtual void Dispose() = 0;
};

class WaiterInteractionHandler final : public IWaiterInteractionHandler {
public:
    WaiterInteractionHandler(ITrashModel& trash, IWaiterModel& waiter, IWorkshopModel& workshop,
                             IOrderManagerModel& orderManager, ICustomerCentralModel& customerCentral,
                             IApplianceCounterModel& applianceCounter, ISoundEffectsModel& sfx);
    void Enable() override;
    void Clear() override;
    bool Enabled() const override { return enabled; }
    void Dispose() override;

private:
    bool enabled = false;
};

/// Makes the numbered tags of queued waiter actions.
class IChainedActionsTagModelFactory {
public:
    virtual ~IChainedActionsTagModelFactory() = default;
};

class ChainedActionsTagModelFactory final : public IChainedActionsTagModelFactory {
public:
    ChainedActionsTagModelFactory();
};

/// The tags of the queued waiter actions.
class IChainedActionsTagManagerModel {
public:
    virtual ~IChainedActionsTagManagerModel() = default;
    /// Starts following the waiter's action queue.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

class ChainedActionsTagManagerModel final : public IChainedActionsTagManagerModel {
public:
    ChainedActionsTagManagerModel(IWaiterInteractionHandler& interactionHandler,
                                  std::unique_ptr<IChainedActionsTagModelFactory> tagFactory);
    void Initialize() override;
    void Dispose() override;

private:
    std::unique_ptr<IChainedActionsTagModelFactory> tagFactory;
};

/// Taps on customer groups and tables.
class ICustomerInteractionHandler {
public:
    virtual ~ICustomerInteractionHandler() = default;
    /// Forgets the selected group.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};

class CustomerInteractionHandler final : public ICustomerInteractionHandler {
public:
    CustomerInteractionHandler(IToastModel& toast, ICustomerCentralModel& customerCentral,
                               ICustomerManagerModel& customerManager, ISoundEffectsModel& sfx);
    void Clear() override;
    void Dispose() override;
};

/// Makes the idle hints.
class IPlayerHelperModelFactory {
public:
    virtual ~IPlayerHelperModelFactory() = default;
};

class PlayerHelperModelFactory final : public IPlayerHelperModelFactory {
public:
    PlayerHelperModelFactory(ICustomerCentralModel& customerCentral,
                             ICustomerInteractionHandler& customerInteractionHandler,
                             ICustomerQueueModel& customerQueue, ICustomerManagerModel& customerManager,
                             IWorkerManagerModel& workerManager, IApplianceCounterModel& applianceCounter,
                             IWaiterModel& waiter, ITrashModel& trash);
};

/// The idle hints.
class IPlayerHelperManagerModel {
public:
    virtual ~IPlayerHelperManagerModel() = default;
};

class PlayerHelperManagerModel final : public IPlayerHelperManagerModel {
public:
    /// Starts the delay routine on the host.
    PlayerHelperManagerModel(IHelperIndicatorSettings& settings, IPlayerHelperModelFactory& helperFactory,
                             Quorvane::ITimeProvider& timeProvider, ICoroutineRunner& runner);
};

/// The quests of a map.
class IQuestManagerModel {
public:
    virtual ~IQuestManagerModel() = default;
};

/// The quests' screen.
class IQuestManagerUIView {
public:
    virtual ~IQuestManagerUIView() = default;
};

// ---------------------------------------------------------------------------------------------------
// The upgrade menu

/// Names and icons of the upgradable entities.
class IUpgradableEntityInfoFactory {
public:
    virtual ~IUpgradableEntityInfoFactory() = default;
};

class UpgradableEntityInfoFactory final : public IUpgradableEntityInfoFactory {
public:
    UpgradableEntityInfoFactory(const CustomerCentralVisualDatabase& tablesDatabase,
                                const OrderProductVisualDatabase* productDatabase);
};

/// The upgrade menu, a bottom-bar panel.
class IUpgradeManagerModel : public virtual IBottomBarElementModel {
public:
    /// Lists the map's upgradable entities.
    virtual void Initialize(MapId mapId) = 0;
    virtual void Dispose() = 0;
};

class UpgradeManagerModel final : public BaseBottomBarElementModel, public IUpgradeManagerModel {
public:
    UpgradeManagerModel(IUpgradableEntityManagerModel& entityManager,
                        ISoftCurrencyWalletModel& softCurrencyWallet,
                        IUpgradableEntityInfoFactory& infoFactory, IAnalyticsManager* analyticsManager,
                        IPopupManagerModel& popupManager, ISoundEffectsModel& sfx);
    BottomBarElementType Type() const override { return BottomBarElementType::Upgrade; }
    Engine::EventToken AddOnNotificationAvailable(std::function<void()> handler) override {
        return notificationAvailable.Add(std::move(handler));
    }
    void RemoveOnNotificationAvailable(Engine::EventToken token) override {
        notificationAvailable.Remove(token);
    }
    Engine::EventToken AddOnNotificationStop(std::function<void()> handler) override {
        return notificationStop.Add(std::move(handler));
    }
    void RemoveOnNotificationStop(Engine::EventToken token) override { notificationStop.Remove(token); }
    void EvaluateNotification() override {}
    void Initialize(MapId mapId) override;
    void Dispose() override;
    /// The wallet that pays for the upgrades.
    ISoftCurrencyWalletModel& SoftCurrencyWallet() const { return softCurrencyWallet; }
    /// The analytics the menu reports to; null when the process has none.
    IAnalyticsManager* AnalyticsManager() const { return analyticsManager; }

private:
    ISoftCurrencyWalletModel& softCurrencyWallet;
    IAnalyticsManager* analyticsManager;
    Engine::Event<> notificationAvailable;
    Engine::Event<> notificationStop;
};

/// The upgrade menu's screen.
class IUpgradeManagerUIView {
public:
    virtual ~IUpgradeManagerUIView() = default;
};

class UpgradeManagerUIView final : public Engine::Behaviour, public IUpgradeManagerUIView {};

struct UpgradeManagerUIViewFactory {
    /// The menu's screen, made under `parent` on first use.
    static std::shared_ptr<Quorvane::Lazy::ILazy<IUpgradeManagerUIView>> CreateLazy(
        Engine::Transform* parent);
};

/// Drives the upgrade menu's screen.
class IUpgradeManagerUIController {
public:
    virtual ~IUpgradeManagerUIController() = default;
    virtual void Dispose() = 0;
};

struct UpgradeManagerUIControllerFactory {
    static std::unique_ptr<IUpgradeManagerUIController> Create(
        IUpgradeManagerModel& model, Quorvane::Lazy::ILazy<IUpgradeManagerUIView>& view);
};

// ---------------------------------------------------------------------------------------------------
// The saga map's side of the map's screen

/// The saga map: tells when it opens and closes.
class ISagaMapModel {
public:
    virtual ~ISagaMapModel() = default;
    virtual Engine::Event<>& OnOpenSagaMap() = 0;
    virtual Engine::Event<>& OnCloseSagaMap() = 0;
};

/// The saga map's screen: its content container and the bottom bar shown on it.
class ISagaMapUIView {
public:
    virtual ~ISagaMapUIView() = default;
    virtual Engine::Transform* ScreenContentContainer() const = 0;
    virtual IBottomBarUIView& BottomBar() const = 0;
};

// ---------------------------------------------------------------------------------------------------
// World views of the gameplay scene

/// A world view: a scene component the map's scene places.
class WorldView : public Engine::Behaviour {};

class WorkshopView final : public WorldView {};
class CustomerCentralView final : public WorldView {};
class CustomerManagerView final : public WorldView {};
class OrderManagerView final : public WorldView {};
class CustomerQueueView final : public WorldView {};
class WaiterView final : public WorldView {};

/// The counter: its slots.
class ApplianceCounterView final : public WorldView {
public:
    /// The counter slots (template data).
    int SlotCount() const { return slotCount; }
    void SetSlotCount(int value) { slotCount = value; }

private:
    int slotCount = 0;
};

/// Shows the idle hints.
class IPlayerHelperManagerView {
public:
    virtual ~IPlayerHelperManagerView() = default;
};

class PlayerHelperManagerView final : public WorldView, public IPlayerHelperManagerView {};

/// One numbered tag above a queued waiter action.
class ChainedActionsTagView final : public WorldView {};

/// The tags' template and their parent.
class ChainedActionsTagManagerView final : public WorldView {
public:
    ChainedActionsTagView* TagTemplate() const { return tagTemplate.Get(); }
    Engine::Transform* TagsParent() const;
    /// Template data.
    void SetTagTemplate(ChainedActionsTagView* value) { tagTemplate = value; }

private:
    Engine::Weak<ChainedActionsTagView> tagTemplate;
};

/// The trash bin; a tap on it raises OnClick.
class TrashView final : public WorldView {
public:
    Engine::Event<>& OnClick() { return click; }
    /// Where the bin stands in the world.
    Engine::Vector3 Position() const;

private:
    Engine::Event<> click;
};

// ---------------------------------------------------------------------------------------------------
// Screen views of the map's interface

class ScreenView : public Engine::Behaviour {};

class CustomerCentralUIView final : public ScreenView {};
class CustomerManagerUIView final : public ScreenView {};
class OrderManagerUIView final : public ScreenView {};
class StageProgressUIView final : public ScreenView {};
class StageObjectiveUIView final : public ScreenView {};
class StageResultPopup final : public ScreenView {};
class StageTimesUpPopup final : public ScreenView {};
class ComboScreenUIView final : public ScreenView {};
class QuestManagerTopBarUIView final : public ScreenView {};
class ComboParticle final : public ScreenView {};
class ComboBurst final : public ScreenView {};

/// The combo score, with the templates of its particles.
class ComboScoreUIView final : public ScreenView {
public:
    ComboParticle* ComboParticleTemplate() const { return particleTemplate.Get(); }
    ComboBurst* ComboBurstTemplate() const { return burstTemplate.Get(); }
    /// Template data.
    void SetTemplates(ComboParticle* particle, ComboBurst* burst);

private:
    Engine::Weak<ComboParticle> particleTemplate;
    Engine::Weak<ComboBurst> burstTemplate;
};

// ---------------------------------------------------------------------------------------------------
// Controllers of the world views

/// A controller that lets go of its model and view.
class IDisposableController {
public:
    virtual ~IDisposableController() = default;
    virtual void Dispose() = 0;
};

class IOrderManagerController : public IDisposableController {};
struct OrderManagerControllerFactory {
    static std::unique_ptr<IOrderManagerController> Create(IOrderManagerModel& model, OrderManagerView& view,
                                                           ISoundEffectsModel& sfx,
                                                           const OrderProductVisualDatabase* productDatabase);
};

/// Makes a table view for every table the model announces.
class ICustomerCentralController : public IDisposableController {
public:
    /// The ids of the tables given a view, in order.
    virtual const std::vector<int>& TableViews() const = 0;
};
struct CustomerCentralControllerFactory {
    static std::unique_ptr<ICustomerCentralController> Create(
        ICustomerCentralModel& model, CustomerCentralView& view, ISoundEffectsModel& sfx,
        UIParticles* particles, const CustomerCentralVisualDatabase& tablesDatabase,
        const OrderProductVisualDatabase* productsDatabase);
};

class IWorkshopController : public IDisposableController {
public:
    /// Initializes the ticket queue's controller.
    virtual void Initialize() = 0;
};
struct WorkshopControllerFactory {
    static std::unique_ptr<IWorkshopController> Create(IWorkshopModel& model, WorkshopView& view,
                                                       const OrderProductVisualDatabase* productsDatabase);
};

class IApplianceCounterController {
public:
    virtual ~IApplianceCounterController() = default;
    /// Sets up the model's slots from the view's counter slots.
    virtual void Initialize() = 0;
};
class ApplianceCounterController final : public IApplianceCounterController {
public:
    ApplianceCounterController(IApplianceCounterModel& model, ApplianceCounterView& view);
    void Initialize() override;

private:
    IApplianceCounterModel& model;
    Engine::Weak<ApplianceCounterView> view;
};

class ICustomerManagerController : public IDisposableController {};
struct CustomerManagerControllerFactory {
    static std::unique_ptr<ICustomerManagerController> Create(
        ICustomerManagerModel& model, CustomerManagerView& view,
        const CustomerSpawnerVisualDatabase& customersDatabase, ISoundEffectsModel& sfx);
};

class IPlayerHelperManagerController : public IDisposableController {};
class PlayerHelperManagerController final : public IPlayerHelperManagerController {
public:
    PlayerHelperManagerController(IPlayerHelperManagerModel& model, IPlayerHelperManagerView& view);
    void Dispose() override;
};

class WaiterController final : public IDisposableController {
public:
    WaiterController(IWaiterModel& model, WaiterView& view);
    void Dispose() override;
};

/// Makes the tag views from the pool of the template.
class IChainedActionsTagViewFactory {
public:
    virtual ~IChainedActionsTagViewFactory() = default;
};
class ChainedActionsTagViewFactory final : public IChainedActionsTagViewFactory {
public:
    explicit ChainedActionsTagViewFactory(ChainedActionsTagView* tagTemplate);
};

class IChainedActionsTagManagerController : public IDisposableController {
public:
    /// Starts following the tag model.
    virtual void Initialize() = 0;
};
class ChainedActionsTagManagerController final : public IChainedActionsTagManagerController {
public:
    ChainedActionsTagManagerController(IChainedActionsTagManagerModel& model,
                                       ChainedActionsTagManagerView& view,
                                       IChainedActionsTagViewFactory& tagFactory);
    void Initialize() override;
    void Dispose() override;
};

class ICustomerQueueController {
public:
    virtual ~ICustomerQueueController() = default;
};
class CustomerQueueController final : public ICustomerQueueController {
public:
    CustomerQueueController(ICustomerQueueModel& model, CustomerQueueView& view);
};

/// Hands taps on the bin to the trash model.
class TrashController final : public IDisposableController {
public:
    TrashController(ITrashModel& model, TrashView& view);
    ~TrashController() override;
    /// Gives the model the bin's position.
    void Initialize();
    /// Stops listening to the bin's taps.
    void Dispose() override;
    /// Taps on the bin seen so far.
    int Clicks() const { return clicks; }

private:
    void HandleClick() { ++clicks; }

    ITrashModel& model;
    Engine::Weak<TrashView> view;
    bool listening = false;
    int clicks = 0;
};

// ---------------------------------------------------------------------------------------------------
// Controllers of the screen views

class ITableUIViewFactory {
public:
    virtual ~ITableUIViewFactory() = default;
};
class TableUIViewFactory final : public ITableUIViewFactory {
public:
    explicit TableUIViewFactory(IFastServiceSettings& settings);
};

class ICustomerCentralUIController : public IDisposableController {};
struct CustomerCentralUIControllerFactory {
    static std::unique_ptr<ICustomerCentralUIController> Create(
        ICustomerCentralModel& model, CustomerCentralView& view, CustomerCentralUIView& uiView,
        const OrderProductVisualDatabase* productDatabase,
        std::unique_ptr<ITableUIViewFactory> tableUIViewFactory);
};

class ICustomerGroupUIViewFactory {
public:
    virtual ~ICustomerGroupUIViewFactory() = default;
};
class CustomerGroupUIViewFactory final : public ICustomerGroupUIViewFactory {
public:
    explicit CustomerGroupUIViewFactory(IFastServiceSettings& fastServiceSettings);
};

class ICustomerManagerUIController : public IDisposableController {};
struct CustomerManagerUIControllerFactory {
    static std::unique_ptr<ICustomerManagerUIController> Create(
        ICustomerManagerModel& model, CustomerManagerView& view, CustomerManagerUIView& uiView,
        std::unique_ptr<ICustomerGroupUIViewFactory> customerGroupUIViewFactory);
};

class IStageProgressUIController : public IDisposableController {};
struct StageProgressUIControllerFactory {
    /// `model` and `softParticles` may be null while the session has none.
    static std::unique_ptr<IStageProgressUIController> Create(IStageManagerModel* model,
                                                              StageProgressUIView& view,
                                                              UIParticles* softParticles);
};

class IOrderManagerUIController : public IDisposableController {};
struct OrderManagerUIControllerFactory {
    static std::unique_ptr<IOrderManagerUIController> Create(IOrderManagerModel& model,
                                                             OrderManagerView& view,
                                                             OrderManagerUIView& uiView);
};

class IComboScreenUIController : public IDisposableController {};
class ComboScreenUIController final : public IComboScreenUIController {
public:
    ComboScreenUIController(IComboManagerModel& model, ComboScreenUIView& view);
    void Dispose() override;
};

class IComboParticlesFactory {
public:
    virtual ~IComboParticlesFactory() = default;
};
class ComboParticlesFactory final : public IComboParticlesFactory {
public:
    ComboParticlesFactory(ComboParticle* comboStream, ComboBurst* comboBurst);
};

class IComboScoreUIController : public IDisposableController {};
class ComboScoreUIController final : public IComboScoreUIController {
public:
    ComboScoreUIController(IComboManagerModel& model, ComboScoreUIView& view,
                           IComboParticlesFactory& factory);
    void Dispose() override;
};

}  // namespace StandIns
