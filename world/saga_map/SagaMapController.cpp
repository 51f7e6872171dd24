/*
 * Builds the saga map's path from the stage manager's models and places the clouds along it.
 * Initialize first creates the nodes, because the fog and the last cloud take their z from nodes
 * already registered in the view. The view's stage list, this class's controllers and the stage
 * models share one index, so nodes are appended in stage order. Events from the stages and the
 * restaurant manager are passed on through this object's own events until Dispose detaches them.
 */
#include "world/saga_map/SagaMapController.h"

#include <algorithm>

#include "common/camera/ICameraBoundsManager.h"
#include "common/stage/IStageManagerModel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/core/Exceptions.h"
#include "world/restaurants/IRestaurantManagerController.h"
#include "world/restaurants/IRestaurantManagerModel.h"
#include "world/restaurants/RestaurantManagerControllerFactory.h"
#include "world/saga_map/ISagaMapModel.h"
#include "world/saga_map/ISagaMapView.h"
#include "world/saga_map/SagaMapCloud.h"
#include "world/saga_map/SagaStageController.h"
#include "world/saga_map/SagaStageView.h"
#include "world/saga_map/SagaStageViewFactory.h"
#include "world/saga_map/StageContainer.h"

SagaMapController::SagaMapController(ISagaMapModel& model, ISagaMapView& view,
                                     IStageManagerModel& stageManager,
                                     SettingsRef<std::vector<RestaurantSettings>> restaurants,
                                     ISoundEffectsModel& sfx)
    : model(model),
      view(view),
      restaurantManager(
          RestaurantManagerControllerFactory::Create(model.RestaurantManager(), view.RestaurantManager())),
      restaurants(std::move(restaurants)),
      stageManager(stageManager),
      sfx(sfx) {}

// Defined here because the header only forward declares the restaurant manager's controller, and
// destroying the unique_ptr needs the complete type.
SagaMapController::~SagaMapController() {
    Dispose();
}

void SagaMapController::Initialize() {
    // Must come before both cloud updates: with no nodes in the view they return without moving
    // anything.
    AddMissingStages();
    InitializeControllers();
    UpdateFog();
    UpdateLastStageCloud();
}

// Starts at the count of controllers already made, so a repeated call adds just the new stages.
// With 10 controllers and 12 models it creates nodes 10 and 11.
void SagaMapController::AddMissingStages() {
    const auto& models = stageManager.Stages();
    const auto& containers = view.StageContainers();
    for (std::size_t index = stages.size(); index < models.size(); ++index) {
        // Each stage needs its own container. The throw leaves the nodes made in earlier passes in
        // place.
        if (index >= containers.size()) {
            throw Quorvane::InvalidOperationException("The saga map has no stage place for stage " +
                                                      std::to_string(index) + ".");
        }
        SagaStageView& node = SagaStageViewFactory::Create(containers[index]->Transform());
        node.GetGameObject()->SetName("SagaStage_" + std::to_string(index));
        // The view appends the node, so its position in view.Stages() equals index, which StageZ
        // relies on.
        view.AddStage(node, static_cast<int>(index));
        auto controller = std::make_unique<SagaStageController>(*models[index], node, sfx);
        controller->OnProgressChange().Add(this, &SagaMapController::RelayProgress);
        controller->OnStarsAcquired().Add(this, &SagaMapController::RelayStars);
        controller->OnRestaurantUnlocked().Add(this, &SagaMapController::RelayRestaurantUnlocked);
        stages.push_back(std::move(controller));
        // The first sync runs after the relays are attached and the controller is owned by the
        // list, so events it might raise already reach this object's listeners.
        stages.back()->StaticSync();
    }
}

void SagaMapController::InitializeControllers() {
    restaurantManager->Initialize();
    // Keeps a second Initialize from adding the level relay twice, which would pass on each level
    // change twice.
    if (!relaying) {
        relaying = true;
        restaurantManager->OnRestaurantLevelChange().Add(this, &SagaMapController::RelayLevelChange);
    }
}

float SagaMapController::StageZ(int index) const {
    // A negative index turns into a huge unsigned value, so at() throws for it as it does for one
    // past the end.
    return view.Stages().at(static_cast<std::size_t>(index))->Position().z;
}

// Puts the fog at the start of the next locked restaurant and the camera's safe top before it. If
// that restaurant starts at stage 20 with offset -1, the cut is stage 19; with that node at z 40,
// the safe top goes to 25 and the fog to 42.
void SagaMapController::UpdateFog() {
    const int stageCount = static_cast<int>(view.Stages().size());
    if (stageCount == 0)
        return;
    IRestaurantManagerModel& progression = model.RestaurantManager();
    const int next = progression.HighestUnlockedRestaurant() + 1;
    // The last stage is the fallback when no restaurant is left to unlock or the settings lack an
    // entry for it.
    int stage = stageCount - 1;
    int offset = 0;
    // The index is checked against the progression and the settings list separately, as both are
    // read below and their lengths may differ.
    if (next < static_cast<int>(progression.Restaurants().size()) && restaurants &&
        next < static_cast<int>(restaurants->size())) {
        stage = (*restaurants)[static_cast<std::size_t>(next)].StartingStage();
        offset = progression.GetRestaurantSettings(next)->CloudOffset();
    }
    // Keeps the cut on an existing node: with 50 stages, a start of 60 becomes 49 and a sum of -1
    // becomes 0.
    const int cut = std::clamp(stage + offset, 0, stageCount - 1);
    const float z = StageZ(cut);
    ICameraBoundsManager& bounds = view.CameraBounds();
    // The safe top is optional; without it the fog still moves.
    if (Engine::Transform* top = bounds.SafeTop()) {
        Engine::Vector3 p = top->Position();
        p.z = z - BOUNDS_OFFSET;
        top->SetPosition(p);
        bounds.SetSafeTop(top);
    }
    Engine::Transform* fog = view.SagaCloud().GetTransform();
    Engine::Vector3 p = fog->Position();
    p.z = z + CLOUD_OFFSET;
    fog->SetPosition(p);
}

void SagaMapController::UpdateLastStageCloud() {
    const int stageCount = static_cast<int>(view.Stages().size());
    if (stageCount == 0)
        return;
    Engine::Transform* cloud = view.LastStageCloud().GetTransform();
    Engine::Vector3 p = cloud->Position();
    p.z = StageZ(stageCount - 1) + LAST_CLOUD_OFFSET;
    cloud->SetPosition(p);
}

// Safe top and nodes stay where they are; this detaches the relays and releases the stage
// controllers. After an explicit call, the destructor's call finds no stages and no level relay
// left, but still passes Dispose on to the restaurant manager.
void SagaMapController::Dispose() {
    if (restaurantManager) {
        if (relaying)
            restaurantManager->OnRestaurantLevelChange().Remove(this, &SagaMapController::RelayLevelChange);
        relaying = false;
        restaurantManager->Dispose();
    }
    for (auto& stage : stages) {
        stage->OnProgressChange().Remove(this, &SagaMapController::RelayProgress);
        stage->OnStarsAcquired().Remove(this, &SagaMapController::RelayStars);
        stage->OnRestaurantUnlocked().Remove(this, &SagaMapController::RelayRestaurantUnlocked);
        stage->Dispose();
    }
    stages.clear();
}
