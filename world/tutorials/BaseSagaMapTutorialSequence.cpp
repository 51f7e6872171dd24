/*
 * Finds the saga map's objects through the tutorial services and gives map tutorials helpers to
 * point the hand and to switch input on and off. Lookups start at SagaMapManager() and go on to
 * the view, the screen or the popup, passing a null along, so the switches do nothing while the
 * map is absent. Placing the hand sets its scale first, then its position, and ends by handing it
 * the map's camera. The public-facing pairs that enable or disable, lock or unlock, are thin
 * fronts for private setters. No earlier state is remembered here, so a tutorial has to undo its
 * own switches.
 */
#include "world/tutorials/BaseSagaMapTutorialSequence.h"

#include <cmath>
#include <limits>

#include "common/camera/CameraDrag.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "service/screens/IStageManagerUIView.h"
#include "service/screens/StageManagerUIController.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "world/restaurants/IRestaurantManagerUIController.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/ISagaMapUIController.h"
#include "world/saga_map/ISagaMapUIView.h"
#include "world/saga_map/ISagaMapView.h"
#include "world/saga_map/ISagaStageView.h"
#include "world/tutorials/TutorialServices.h"

namespace {
// Counted in screen units, not pixels: with 60 pixels to a unit, 0.95 puts the hand 0.95 × 60 = 57
// of the popup's pixels above the button's position.
constexpr float PlayButtonTopOffset = 0.95f;
// The popup's pixels that count as one world unit of the map, about a stage node's size on screen.
constexpr float ScreenElementUnit = 60.0f;
}  // namespace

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

// Only the UI controller can be missing here. Once it exists, the popup is reached by reference,
// so the result is not null.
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

// Both ends are checked before the cast, because -1 turned into an unsigned index would become a
// huge number. With five stages, 0 to 4 give a node, while -1 and 5 give null.
ISagaStageView* BaseSagaMapTutorialSequence::GetStage(int index) const {
    ISagaMapView* map = SagaMapView();
    if (map == nullptr)
        return nullptr;
    const auto& stages = map->Stages();
    return index >= 0 && index < static_cast<int>(stages.size()) ? stages[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

// The scale goes back to one because an earlier placement over a screen element may have left the
// hand sized to that element's unit.
void BaseSagaMapTutorialSequence::PlaceTutorialHandOverStage(const ISagaStageView& stage,
                                                             float horizontalOffset) {
    if (TutorialHand* hand = Hand()) {
        hand->GetTransform()->SetLocalScale(Engine::Vector3::One());
        hand->PlacePointer(stage.Position() + Engine::Vector3{horizontalOffset, 1, 0});
        hand->Show();
        FaceSagaMapCamera();
    }
}

void BaseSagaMapTutorialSequence::FaceSagaMapCamera() {
    // The session's active camera is the floor's: the map and its popups are seen through its own.
    ISagaMapManager* saga = SagaMapManager();
    if (TutorialHand* hand = Hand(); hand != nullptr && saga != nullptr)
        hand->UpdateCamera(saga->Camera());
}

// Goes through the scaled placement, as the popup belongs to the map's screens. A missing popup or
// button leaves the hand as it was.
void BaseSagaMapTutorialSequence::PlaceTutorialHandOverPlayButton() {
    IStageManagerUIView* popup = StageManagerUIView();
    if (popup != nullptr && popup->PlayButton() != nullptr)
        PlaceTutorialHandOverScreenElement(*popup->PlayButton()->GetTransform(), PlayButtonTopOffset);
}

// A map button stands in the world like the stage nodes, so the hand takes full scale and
// `topOffset` is passed on in plain world units, unlike the screen element variants.
void BaseSagaMapTutorialSequence::PlaceTutorialHandOverMapButton(Engine::Transform& button, float topOffset) {
    TutorialHand* hand = Hand();
    if (hand == nullptr)
        return;
    hand->GetTransform()->SetLocalScale(Engine::Vector3::One());
    PlaceTutorialHandOverButton(button, topOffset);
    FaceSagaMapCamera();
}

// Builds the offset from the element's own axes, so "above" follows a tilted screen. The small
// step against Forward() moves the hand off the element's plane. Both parts are still in screen
// units here; the overload below turns them into world lengths.
void BaseSagaMapTutorialSequence::PlaceTutorialHandOverScreenElement(Engine::Transform& element,
                                                                     float topOffset) {
    PlaceTutorialHandOverScreenElement(element, element.Up() * topOffset - element.Forward() * 0.01f);
}

// An element with a world scale of 0.01 gives 0.01 × 60 = 0.6 world units. The absolute value
// keeps the unit positive for an element flipped vertically, which would otherwise mirror the hand
// and turn its offset round.
float BaseSagaMapTutorialSequence::ScreenUnitAt(const Engine::Transform& element) {
    return std::abs(element.LossyScale().y) * ScreenElementUnit;
}

void BaseSagaMapTutorialSequence::PlaceTutorialHandOverScreenElement(Engine::Transform& element,
                                                                     Engine::Vector3 offset) {
    TutorialHand* hand = Hand();
    if (hand == nullptr)
        return;
    // The map's screens stand just beyond its camera's near plane, where a world unit covers most of the
    // screen: there the hand and its offset count in units of ScreenElementUnit of the screens' pixels.
    const float unit = ScreenUnitAt(element);
    hand->GetTransform()->SetLocalScale({unit, unit, unit});
    // The offset is multiplied by the same unit as the hand's scale, so the hand and its gap to
    // the element keep their proportions at whatever scale the screen has.
    PlaceTutorialHandOverButton(element.Position(), offset * unit);
    FaceSagaMapCamera();
}

void BaseSagaMapTutorialSequence::EnableUIInteraction() {
    SetUIInteraction(true);
}

void BaseSagaMapTutorialSequence::DisableUIInteraction() {
    SetUIInteraction(false);
}

// The map's screen and the restaurant buttons have separate owners, so both must be switched. Each
// is looked up on its own, and a missing one does not keep the other from being switched.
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
    // The largest int as the last index leaves the number of stages as the only limit of the loop.
    SetStagesEnabled(std::numeric_limits<int>::max(), true);
}

void BaseSagaMapTutorialSequence::DisableAllStages() {
    SetStagesEnabled(std::numeric_limits<int>::max(), false);
}

void BaseSagaMapTutorialSequence::EnableFirstStages() {
    // The configured stage id serves as an inclusive index: an id of 3 covers the nodes 0, 1, 2
    // and 3.
    SetStagesEnabled(Settings().StageId(), true);
}

void BaseSagaMapTutorialSequence::DisableFirstStages() {
    SetStagesEnabled(Settings().StageId(), false);
}

// `last` is inclusive and may lie beyond the end of the list. Nodes after it keep the state they
// had, and a negative value touches none.
void BaseSagaMapTutorialSequence::SetStagesEnabled(int last, bool enabled) {
    ISagaMapView* map = SagaMapView();
    if (map == nullptr)
        return;
    const auto& stages = map->Stages();
    for (int i = 0; i < static_cast<int>(stages.size()) && i <= last; ++i) {
        if (enabled)
            stages[static_cast<std::size_t>(i)]->Enable();
        else
            stages[static_cast<std::size_t>(i)]->Disable();
    }
}

// The drag's state is read when the glide is requested and passed along with it, so a lock must be
// set before this call to be the state handed on.
void BaseSagaMapTutorialSequence::GlideSagaMapCameraTo(float z, float duration) {
    ISagaMapManager* saga = SagaMapManager();
    if (::CameraDrag* drag = saga != nullptr ? saga->CameraDrag() : nullptr)
        drag->AnimateToPosition(z, drag->DragEnabled(), duration, nullptr);
}

void BaseSagaMapTutorialSequence::LockSagaMapCameraDrag() {
    SetSagaMapCameraDrag(false);
}

void BaseSagaMapTutorialSequence::UnlockSagaMapCameraDrag() {
    SetSagaMapCameraDrag(true);
}

void BaseSagaMapTutorialSequence::SetSagaMapCameraDrag(bool enabled) {
    ISagaMapManager* saga = SagaMapManager();
    if (::CameraDrag* drag = saga != nullptr ? saga->CameraDrag() : nullptr)
        drag->SetDragEnabled(enabled);
}

// The play button is left out on purpose of the pair, so its state stays as it was. Either of the
// two buttons may be absent without affecting the other.
void BaseSagaMapTutorialSequence::SetStageManagerUIButtonsInteraction(bool interactable) {
    IStageManagerUIView* popup = StageManagerUIView();
    if (popup == nullptr)
        return;
    if (ButtonBehaviourUI* close = popup->CloseButton())
        close->SetInteractable(interactable);
    if (ButtonBehaviourUI* upgrade = popup->UpgradeButton())
        upgrade->SetInteractable(interactable);
}
