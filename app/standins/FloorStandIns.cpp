#include "app/standins/FloorStandIns.h"

#include <algorithm>

#include "app/journal/StartupJournal.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/IOrderQueueModel.h"
#include "floor/ITableModel.h"
#include "foundation/routines/Yielder.h"
#include "service/IWorkerManagerModel.h"
#include "service/IWorkerModel.h"

namespace StandIns {

namespace {

void Record(const char* step) {
    StartupJournal::Record(step);
}

// A place marked in the scene, read where its transform stands.
class ScenePlace final : public IOrderTicketPivot {
public:
    explicit ScenePlace(Engine::Transform& place) : place(&place) {}
    Engine::Vector3 Position() const override {
        const Engine::Transform* t = place.Get();
        return t != nullptr ? t->Position() : Engine::Vector3{};
    }
    Engine::Quaternion Rotation() const override {
        const Engine::Transform* t = place.Get();
        return t != nullptr ? t->Rotation() : Engine::Quaternion::Identity();
    }

private:
    Engine::Weak<Engine::Transform> place;
};

// One marker per scene place, and the marker list the models read.
struct ScenePlaces {
    explicit ScenePlaces(const std::vector<Engine::Transform*>& transforms) {
        for (Engine::Transform* t : transforms) {
            owned.push_back(std::make_unique<ScenePlace>(*t));
            markers.push_back(owned.back().get());
        }
    }
    std::vector<std::unique_ptr<IOrderTicketPivot>> owned;
    std::vector<const IOrderTicketPivot*> markers;
};

// Controllers made by factories.

template <class Interface>
class Controller : public Interface {
public:
    explicit Controller(std::string name) : name(std::move(name)) { StartupJournal::Record(this->name); }
    void Dispose() override { StartupJournal::Record(name + ".Dispose"); }

private:
    std::string name;
};

// Hands the board's places and rotation to the ticket queue and gives each cook a stove object under its
// place, until the kitchen's looks exist.
class WorkshopController final : public Controller<IWorkshopController> {
public:
    WorkshopController(IWorkshopModel& model, WorkshopView& view)
        : Controller("WorkshopController"), model(model), view(&view) {
        model.WorkerManager().OnWorkerCreated().Add(this, &WorkshopController::HandleWorkerCreated);
    }
    ~WorkshopController() override { Unsubscribe(); }
    void Initialize() override {
        Record("WorkshopController.Initialize");
        if (WorkshopView* kitchen = view.Get()) {
            ScenePlaces places(kitchen->TicketPivots());
            model.OrderQueue().SetupSlots(places.markers);
            model.OrderQueue().SetupOrderQueueRotation(kitchen->BoardRotation());
            // The board reads its places for as long as the stage runs.
            ticketPlaces = std::move(places.owned);
        }
    }
    void Dispose() override {
        Unsubscribe();
        Controller::Dispose();
    }

private:
    void Unsubscribe() {
        if (!subscribed)
            return;
        subscribed = false;
        model.WorkerManager().OnWorkerCreated().Remove(this, &WorkshopController::HandleWorkerCreated);
    }
    void HandleWorkerCreated(IWorkerModel& worker) {
        WorkshopView* kitchen = view.Get();
        if (kitchen == nullptr)
            return;
        const std::vector<Engine::Transform*> pivots = kitchen->WorkstationPivots();
        const auto index = static_cast<size_t>(worker.Id());
        if (index >= pivots.size())
            return;
        Engine::Transform* stove = Engine::GameObject::Create("Workstation", pivots[index])->GetTransform();
        IWorkerManagerModel& workers = model.WorkerManager();
        workers.AddWorkstation(stove->Position(), stove->Rotation(), stove->Position());
        worker.SetWorkstation(*workers.Workstations().at(index));
    }

    IWorkshopModel& model;
    Engine::Weak<WorkshopView> view;
    std::vector<std::unique_ptr<IOrderTicketPivot>> ticketPlaces;
    bool subscribed = true;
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

std::unique_ptr<IWorkshopController> WorkshopControllerFactory::Create(IWorkshopModel& model,
                                                                       WorkshopView& view,
                                                                       const OrderProductVisualDatabase*) {
    return std::make_unique<WorkshopController>(model, view);
}

ApplianceCounterController::ApplianceCounterController(IApplianceCounterModel& model,
                                                       ApplianceCounterView& view)
    : model(model), view(&view) {
    Record("ApplianceCounterController");
}

void ApplianceCounterController::Initialize() {
    Record("ApplianceCounterController.Initialize");
    auto* counter = view.Get();
    if (counter == nullptr)
        return;
    ScenePlaces scenePlaces(counter->CounterSlots());
    model.SetupSlots(scenePlaces.markers);
    places = std::move(scenePlaces.owned);
    Record("ApplianceCounterModel.SetupSlots");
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

// Controllers of the screen views

std::unique_ptr<IStageProgressUIController> StageProgressUIControllerFactory::Create(IStageManagerModel*,
                                                                                     StageProgressUIView&,
                                                                                     UIParticles*) {
    return std::make_unique<StageProgressUIController>();
}

}  // namespace StandIns
