#include "app/standins/FloorStandIns.h"

#include <algorithm>

#include "app/journal/StartupJournal.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/ITableModel.h"
#include "floor/TablePivot.h"
#include "foundation/routines/Yielder.h"

namespace StandIns {

namespace {

void Record(const char* step) {
    StartupJournal::Record(step);
}

// Controllers made by factories.

template <class Interface>
class Controller : public Interface {
public:
    explicit Controller(std::string name) : name(std::move(name)) { StartupJournal::Record(this->name); }
    void Dispose() override { StartupJournal::Record(name + ".Dispose"); }

private:
    std::string name;
};

// Places the tables at their pivots and plays the tables' screen elements as far as the meal needs them:
// the serve banner ends the meal after its clip, and the money stack collects the payment.
class CustomerCentralController final : public Controller<ICustomerCentralController> {
public:
    /// The length of the "TableUIView" template's serve banner clip, in seconds of game time.
    static constexpr float SERVE_BANNER_LENGTH = 1.5f;

    CustomerCentralController(ICustomerCentralModel& model, CustomerCentralView& view)
        : Controller("CustomerCentralController"), model(model), view(&view) {
        model.OnTableCreated().Add(this, &CustomerCentralController::HandleTableCreated);
    }
    ~CustomerCentralController() override { Unsubscribe(); }
    const std::vector<int>& TableViews() const override { return tables; }
    void Dispose() override {
        Unsubscribe();
        Controller<ICustomerCentralController>::Dispose();
    }

private:
    // Places table n at pivot n and tells the table where its chairs and points are.
    void HandleTableCreated(ITableModel& table) {
        const int n = static_cast<int>(tables.size());
        tables.push_back(table.Id());
        Listen(table);
        auto* central = view.Get();
        TablePivot* pivot = central != nullptr ? central->GetTablePivot(n) : nullptr;
        if (pivot == nullptr)
            return;
        auto* furniture =
            Engine::GameObject::Create("Table" + std::to_string(table.Id()), pivot->GetTransform());
        furniture->AddComponent<Engine::SpriteRenderer>()->SetSprite("MapTable");
        const Engine::Transform* pivotTransform = pivot->GetTransform();
        auto at = [pivotTransform](const Engine::Transform* point) {
            return point != nullptr ? point->Position() : pivotTransform->Position();
        };
        table.SetOrderOrigin(at(pivot->TicketPoint()));
        table.SetFoodPosition(at(pivot->FoodPoint()));
        table.SetupSlots(pivot->Chairs());
        table.SetPosition(pivotTransform->Position());
        table.SetWaiterPosition(at(pivot->WaiterPoint()));
    }
    void Listen(ITableModel& table) {
        TableListeners listeners{&table, 0, 0};
        listeners.serve = table.OnServeSequenceCompleted().Add([this, &table](ServiceQuality, float) {
            if (ICustomerGroupModel* group = table.ActiveCustomer())
                Start(EndMealAfterBanner(table, *group));
        });
        listeners.state = table.OnStateChange().Add([this, &table](TableState state) {
            if (state == TableState::Payment)
                Start(CollectNextFrame(table));
        });
        tableListeners.push_back(listeners);
    }
    void Start(Engine::Routine routine) {
        if (auto* central = view.Get())
            central->StartCoroutine(std::move(routine));
    }
    // The banner shows from the hand-over of the last dish; its end lets the group pay and leave.
    static Engine::Routine EndMealAfterBanner(ITableModel& table, ICustomerGroupModel& group) {
        co_yield Yielder::Wait(SERVE_BANNER_LENGTH);
        while (table.ActiveCustomer() == &group && table.State() == TableState::OrderIncoming)
            co_yield nullptr;
        // A stage cleared meanwhile has sent the group away.
        if (table.ActiveCustomer() == &group && table.State() == TableState::Eating)
            table.CompleteServeSequence();
    }
    // The money stack shows on the next frame and collects the payment as it does.
    static Engine::Routine CollectNextFrame(ITableModel& table) {
        co_yield nullptr;
        if (table.State() == TableState::Payment)
            table.CollectPayment();
    }
    void Unsubscribe() {
        if (!subscribed)
            return;
        subscribed = false;
        model.OnTableCreated().Remove(this, &CustomerCentralController::HandleTableCreated);
        for (const TableListeners& listeners : tableListeners) {
            listeners.table->OnServeSequenceCompleted().Remove(listeners.serve);
            listeners.table->OnStateChange().Remove(listeners.state);
        }
    }

    ICustomerCentralModel& model;
    Engine::Weak<CustomerCentralView> view;
    struct TableListeners {
        ITableModel* table;
        Engine::EventToken serve;
        Engine::EventToken state;
    };
    std::vector<int> tables;
    std::vector<TableListeners> tableListeners;
    bool subscribed = true;
};

// Hands the model the scene's way out for seated groups, as the customers' views will.
class CustomerManagerController final : public Controller<ICustomerManagerController> {
public:
    CustomerManagerController(ICustomerManagerModel& model, CustomerManagerView& view)
        : Controller("CustomerManagerController") {
        model.SetupRestaurantExit(view.Exit());
    }
};

class CustomerCentralUIController final : public Controller<ICustomerCentralUIController> {
public:
    explicit CustomerCentralUIController(std::unique_ptr<ITableUIViewFactory> factory)
        : Controller("CustomerCentralUIController"), factory(std::move(factory)) {}

private:
    std::unique_ptr<ITableUIViewFactory> factory;
};

class CustomerManagerUIController final : public Controller<ICustomerManagerUIController> {
public:
    explicit CustomerManagerUIController(std::unique_ptr<ICustomerGroupUIViewFactory> factory)
        : Controller("CustomerManagerUIController"), factory(std::move(factory)) {}

private:
    std::unique_ptr<ICustomerGroupUIViewFactory> factory;
};

class StageProgressUIController final : public Controller<IStageProgressUIController> {
public:
    StageProgressUIController() : Controller("StageProgressUIController") {}
};

class UpgradeManagerUIController final : public Controller<IUpgradeManagerUIController> {
public:
    UpgradeManagerUIController() : Controller("UpgradeManagerUIController") {}
};

// The menu's screen, made under the parent on first use.
class LazyUpgradeManagerUIView final : public Quorvane::Lazy::ILazy<IUpgradeManagerUIView> {
public:
    explicit LazyUpgradeManagerUIView(Engine::Transform* parent) : parent(parent) {}
    bool IsValueCreated() const override { return view.Get() != nullptr; }
    IUpgradeManagerUIView& Value() const override {
        if (view.Get() == nullptr) {
            auto* go = Engine::GameObject::Create("UpgradeManagerUIView", parent.Get());
            view = go->AddComponent<UpgradeManagerUIView>();
        }
        return *view.Get();
    }

private:
    Engine::Weak<Engine::Transform> parent;
    mutable Engine::Weak<UpgradeManagerUIView> view;
};

}  // namespace

// Models

ChainedActionsTagModelFactory::ChainedActionsTagModelFactory() {
    Record("ChainedActionsTagModelFactory");
}

ChainedActionsTagManagerModel::ChainedActionsTagManagerModel(
    IWaiterInteractionHandler&, std::unique_ptr<IChainedActionsTagModelFactory> tagFactory)
    : tagFactory(std::move(tagFactory)) {
    Record("ChainedActionsTagManagerModel");
}

void ChainedActionsTagManagerModel::Initialize() {
    Record("ChainedActionsTagManagerModel.Initialize");
}

void ChainedActionsTagManagerModel::Dispose() {
    Record("ChainedActionsTagManagerModel.Dispose");
}

// The upgrade menu

UpgradableEntityInfoFactory::UpgradableEntityInfoFactory(const CustomerCentralVisualDatabase&,
                                                         const OrderProductVisualDatabase*) {
    Record("UpgradableEntityInfoFactory");
}

UpgradeManagerModel::UpgradeManagerModel(IUpgradableEntityManagerModel&,
                                         ISoftCurrencyWalletModel& softCurrencyWallet,
                                         IUpgradableEntityInfoFactory&, IAnalyticsManager* analyticsManager,
                                         IPopupManagerModel&, ISoundEffectsModel&)
    : softCurrencyWallet(softCurrencyWallet), analyticsManager(analyticsManager) {
    Record("UpgradeManagerModel");
}

void UpgradeManagerModel::Initialize(MapId) {
    Record("UpgradeManagerModel.Initialize");
}

void UpgradeManagerModel::Dispose() {
    Record("UpgradeManagerModel.Dispose");
}

std::shared_ptr<Quorvane::Lazy::ILazy<IUpgradeManagerUIView>> UpgradeManagerUIViewFactory::CreateLazy(
    Engine::Transform* parent) {
    return std::make_shared<LazyUpgradeManagerUIView>(parent);
}

std::unique_ptr<IUpgradeManagerUIController> UpgradeManagerUIControllerFactory::Create(
    IUpgradeManagerModel&, Quorvane::Lazy::ILazy<IUpgradeManagerUIView>&) {
    return std::make_unique<UpgradeManagerUIController>();
}

// Controllers of the world views

std::unique_ptr<ICustomerCentralController> CustomerCentralControllerFactory::Create(
    ICustomerCentralModel& model, CustomerCentralView& view, ISoundEffectsModel&, UIParticles*,
    const CustomerCentralVisualDatabase&, const OrderProductVisualDatabase*) {
    return std::make_unique<CustomerCentralController>(model, view);
}

std::unique_ptr<ICustomerManagerController> CustomerManagerControllerFactory::Create(
    ICustomerManagerModel& model, CustomerManagerView& view, const CustomerSpawnerVisualDatabase&,
    ISoundEffectsModel&) {
    return std::make_unique<CustomerManagerController>(model, view);
}

WaiterController::WaiterController(IWaiterModel& model, WaiterView& view) : model(model), view(&view) {
    Record("WaiterController");
    const Engine::Vector3 start = view.GetTransform()->Position();
    model.SetPosition(start);
    model.SetInitialPosition(start);
    model.OnPositionChange().Add(this, &WaiterController::HandlePositionChange);
    listening = true;
}

WaiterController::~WaiterController() {
    if (listening)
        model.OnPositionChange().Remove(this, &WaiterController::HandlePositionChange);
}

void WaiterController::HandlePositionChange(Engine::Vector3 position) {
    if (auto* waiter = view.Get())
        waiter->GetTransform()->SetPosition(position);
}

void WaiterController::Dispose() {
    if (listening) {
        listening = false;
        model.OnPositionChange().Remove(this, &WaiterController::HandlePositionChange);
    }
    Record("WaiterController.Dispose");
}

ChainedActionsTagViewFactory::ChainedActionsTagViewFactory(ChainedActionsTagView*) {
    Record("ChainedActionsTagViewFactory");
}

ChainedActionsTagManagerController::ChainedActionsTagManagerController(IChainedActionsTagManagerModel&,
                                                                       ChainedActionsTagManagerView&,
                                                                       IChainedActionsTagViewFactory&) {
    Record("ChainedActionsTagManagerController");
}

void ChainedActionsTagManagerController::Initialize() {
    Record("ChainedActionsTagManagerController.Initialize");
}

void ChainedActionsTagManagerController::Dispose() {
    Record("ChainedActionsTagManagerController.Dispose");
}

CustomerQueueController::CustomerQueueController(ICustomerQueueModel& model, CustomerQueueView& view) {
    Record("CustomerQueueController");
    std::vector<ICustomerGroupModel::Slots> places;
    for (const CustomerGroupSlotView* place : view.Slots())
        places.push_back(place->Slots());
    model.SetQueueSlots(view.Origin(), places, view.Exit());
}

// Controllers of the screen views

TableUIViewFactory::TableUIViewFactory(IFastServiceSettings&) {
    Record("TableUIViewFactory");
}

std::unique_ptr<ICustomerCentralUIController> CustomerCentralUIControllerFactory::Create(
    ICustomerCentralModel&, CustomerCentralView&, CustomerCentralUIView&, const OrderProductVisualDatabase*,
    std::unique_ptr<ITableUIViewFactory> tableUIViewFactory) {
    return std::make_unique<CustomerCentralUIController>(std::move(tableUIViewFactory));
}

CustomerGroupUIViewFactory::CustomerGroupUIViewFactory(IFastServiceSettings&) {
    Record("CustomerGroupUIViewFactory");
}

std::unique_ptr<ICustomerManagerUIController> CustomerManagerUIControllerFactory::Create(
    ICustomerManagerModel&, CustomerManagerView&, CustomerManagerUIView&,
    std::unique_ptr<ICustomerGroupUIViewFactory> customerGroupUIViewFactory) {
    return std::make_unique<CustomerManagerUIController>(std::move(customerGroupUIViewFactory));
}

std::unique_ptr<IStageProgressUIController> StageProgressUIControllerFactory::Create(IStageManagerModel*,
                                                                                     StageProgressUIView&,
                                                                                     UIParticles*) {
    return std::make_unique<StageProgressUIController>();
}

ComboScreenUIController::ComboScreenUIController(IComboManagerModel&, ComboScreenUIView&) {
    Record("ComboScreenUIController");
}

void ComboScreenUIController::Dispose() {
    Record("ComboScreenUIController.Dispose");
}

ComboParticlesFactory::ComboParticlesFactory(ComboParticle*, ComboBurst*) {
    Record("ComboParticlesFactory");
}

ComboScoreUIController::ComboScoreUIController(IComboManagerModel& model, ComboScoreUIView&,
                                               IComboParticlesFactory&)
    : model(model) {
    model.OnScoreEarned().Add(this, &ComboScoreUIController::HandleScoreEarned);
    Record("ComboScoreUIController");
}

ComboScoreUIController::~ComboScoreUIController() {
    if (!disposed)
        model.OnScoreEarned().Remove(this, &ComboScoreUIController::HandleScoreEarned);
}

void ComboScoreUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    model.OnScoreEarned().Remove(this, &ComboScoreUIController::HandleScoreEarned);
    Record("ComboScoreUIController.Dispose");
}

void ComboScoreUIController::HandleScoreEarned(Engine::Vector3) {
    model.HandleParticleReached();
}

}  // namespace StandIns
