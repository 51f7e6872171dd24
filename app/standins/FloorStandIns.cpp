#include "app/standins/FloorStandIns.h"

#include <algorithm>

#include "app/journal/StartupJournal.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/ITableModel.h"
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

class StageProgressUIController final : public Controller<IStageProgressUIController> {
public:
    StageProgressUIController() : Controller("StageProgressUIController") {}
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

// Controllers of the world views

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
