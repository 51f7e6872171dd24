#include "world/tutorials/BaseSagaMapTutorialSequence.h"

#include "app/camera/CameraDrag.h"
#include "engine/scene/Transform.h"
#include "foundation/lazy/ILazy.h"
#include "service/IStageManagerUIView.h"
#include "service/StageManagerUIController.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "world/restaurants/IRestaurantManagerUIController.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/ISagaMapUIController.h"
#include "world/saga_map/ISagaMapUIView.h"
#include "world/saga_map/ISagaMapView.h"
#include "world/saga_map/ISagaStageView.h"
#include "world/tutorials/TutorialServices.h"

namespace {
constexpr float PlayButtonHandOffset = 0.95f;
}

ISagaMapManager* BaseSagaMapTutorialSequence::SagaMapManager() const {
    const TutorialServices* services = Services();
    return services != nullptr ? services->sagaMapManager : nullptr;
}

IStageManagerModel* BaseSagaMapTutorialSequence::StageManager() const {
    ISagaMapManager* saga = SagaMapManager();
    return saga != nullptr ? &saga->StageManager() : nullptr;
}

ISagaMapUIController* BaseSagaMapTutorialSequence::SagaMapUIController() const {
    ISagaMapManager* saga = SagaMapManager();
    return saga != nullptr ? saga->UIController() : nullptr;
}

ISagaMapView* BaseSagaMapTutorialSequence::SagaMapView() const {
    ISagaMapManager* saga = SagaMapManager();
    return saga != nullptr ? saga->View() : nullptr;
}

ISagaMapUIView* BaseSagaMapTutorialSequence::SagaMapUIView() const {
    ISagaMapManager* saga = SagaMapManager();
    return saga != nullptr ? saga->UIView() : nullptr;
}

IStageManagerUIView* BaseSagaMapTutorialSequence::StageManagerUIView() const {
    ISagaMapUIController* ui = SagaMapUIController();
    return ui != nullptr ? &ui->StageManagerUI().View().Value() : nullptr;
}

IRestaurantManagerUIController* BaseSagaMapTutorialSequence::RestaurantManagerUIController() const {
    ISagaMapUIController* ui = SagaMapUIController();
    return ui != nullptr ? &ui->RestaurantManager() : nullptr;
}

IBottomBarUIView* BaseSagaMapTutorialSequence::BottomBar() const {
    ISagaMapUIView* ui = SagaMapUIView();
    return ui != nullptr ? &ui->BottomBar() : nullptr;
}

ISagaStageView* BaseSagaMapTutorialSequence::GetStage(int index) const {
    ISagaMapView* map = SagaMapView();
    if (map == nullptr)
        return nullptr;
    const auto& stages = map->Stages();
    return index >= 0 && index < static_cast<int>(stages.size()) ? stages[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

void BaseSagaMapTutorialSequence::PlaceTutorialHandOverStage(ISagaStageView& stage, float horizontalOffset) {
    if (TutorialHand* hand = Hand()) {
        hand->PlacePointer(stage.Position() + Engine::Vector3{horizontalOffset, 1, 0});
        hand->Show();
    }
}

void BaseSagaMapTutorialSequence::PlaceTutorialHandOverPlayButton() {
    IStageManagerUIView* popup = StageManagerUIView();
    if (popup != nullptr && popup->PlayButton() != nullptr)
        PlaceTutorialHandOverButton(*popup->PlayButton()->GetTransform(), PlayButtonHandOffset);
}

void BaseSagaMapTutorialSequence::EnableUIInteraction() {
    SetUIInteraction(true);
}

void BaseSagaMapTutorialSequence::DisableUIInteraction() {
    SetUIInteraction(false);
}

void BaseSagaMapTutorialSequence::SetUIInteraction(bool interactable) {
    if (ISagaMapUIView* ui = SagaMapUIView())
        ui->SetInteraction(interactable);
    if (IRestaurantManagerUIController* restaurants = RestaurantManagerUIController()) {
        if (interactable)
            restaurants->EnableUIInteraction();
        else
            restaurants->DisableUIInteraction();
    }
}

void BaseSagaMapTutorialSequence::EnableAllStages() {
    SetStagesEnabled(-1, true);
}

void BaseSagaMapTutorialSequence::DisableAllStages() {
    SetStagesEnabled(-1, false);
}

void BaseSagaMapTutorialSequence::EnableFirstStages() {
    SetStagesEnabled(Settings().StageId(), true);
}

void BaseSagaMapTutorialSequence::DisableFirstStages() {
    SetStagesEnabled(Settings().StageId(), false);
}

void BaseSagaMapTutorialSequence::SetStagesEnabled(int last, bool enabled) {
    ISagaMapView* map = SagaMapView();
    if (map == nullptr)
        return;
    const auto& stages = map->Stages();
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (last >= 0 && static_cast<int>(i) > last)
            break;
        if (enabled)
            stages[i]->Enable();
        else
            stages[i]->Disable();
    }
}

void BaseSagaMapTutorialSequence::LockSagaMapCameraDrag() {
    SetCameraDrag(false);
}

void BaseSagaMapTutorialSequence::UnlockSagaMapCameraDrag() {
    SetCameraDrag(true);
}

void BaseSagaMapTutorialSequence::SetCameraDrag(bool enabled) {
    ISagaMapManager* saga = SagaMapManager();
    if (::CameraDrag* drag = saga != nullptr ? saga->CameraDrag() : nullptr)
        drag->SetDragEnabled(enabled);
}

void BaseSagaMapTutorialSequence::SetStageManagerUIButtonsInteraction(bool interactable) {
    IStageManagerUIView* popup = StageManagerUIView();
    if (popup == nullptr)
        return;
    if (ButtonBehaviourUI* close = popup->CloseButton())
        close->SetInteractable(interactable);
    if (ButtonBehaviourUI* upgrade = popup->UpgradeButton())
        upgrade->SetInteractable(interactable);
}
