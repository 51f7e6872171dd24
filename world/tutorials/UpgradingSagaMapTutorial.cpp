/*
 * Leads the player through buying the first dish's upgrade with coins on the saga map. It is a
 * chain of one-shot listeners: each handler removes itself, moves the hand or the narrator on and
 * subscribes to the next control. The chain runs from the restaurant's button through the dish
 * card, its coin button and the purchase popup to the menu's close button, and in version 0 on to
 * a stage and its play button. The step is recorded when the purchase is confirmed, before the
 * guidance ends. The handlers share the cached menu, card and stage pointers, and `running` tells
 * whether the map's locks are in force.
 */
#include "world/tutorials/UpgradingSagaMapTutorial.h"

#include "common/analytics/IAnalyticsManager.h"
#include "common/stage/IStageManagerModel.h"
#include "economy/upgrades/IUpgradableEntityInfo.h"
#include "economy/upgrades/IUpgradeManagerModel.h"
#include "economy/upgrades/IUpgradeManagerUIView.h"
#include "economy/upgrades/UpgradeButtonUIView.h"
#include "economy/upgrades/UpgradeCategoryUIView.h"
#include "economy/upgrades/UpgradePurchaseButton.h"
#include "economy/upgrades/UpgradePurchaseButtonGroup.h"
#include "economy/upgrades/UpgradePurchasePopup.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "service/map/IMapModel.h"
#include "service/screens/IMapUIView.h"
#include "service/screens/IStageManagerUIView.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/shell/CloseButton.h"
#include "world/restaurants/IRestaurantManagerUIController.h"
#include "world/restaurants/IRestaurantUIController.h"
#include "world/restaurants/RestaurantUIView.h"
#include "world/saga_map/ISagaStageView.h"
#include "world/tutorials/TutorialServices.h"
#include "world/tutorials/TutorialView.h"

UpgradingSagaMapTutorial::UpgradingSagaMapTutorial() {
    // TutorialView finds a sequence by this id, so it is set at construction, before any lookup.
    SetId(TutorialStepId::Upgrades);
}

void UpgradingSagaMapTutorial::SendStartTutorialAnalytics() {
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_6_Start();
}

// Tests the first order product of the active map; no map or no products counts as not playable.
bool UpgradingSagaMapTutorial::CanPlay() const {
    IMapModel* map = MapModel();
    if (map == nullptr)
        return false;
    const auto& dishes = map->UpgradeManager().OrderProducts();
    return !dishes.empty() && dishes.front()->CanUpgradeUsing(UpgradableEntityRewardType::SoftCurrency);
}

void UpgradingSagaMapTutorial::StartTutorial() {
    // Must come before the pointers are cleared, since it uses them to find the controls an
    // earlier run subscribed to.
    RemoveListeners();
    lastBeatenStage = nullptr;
    foodSection = nullptr;
    upgradeManager = nullptr;
    foodUpgradeButton = nullptr;
    restaurantUpgradeButton = nullptr;
    // The script leaves the player no way but the first dish's coin purchase: without the coins it would
    // wait for ever, so the step counts as done and the map stays free.
    if (!CanPlay()) {
        Engine::Debug::LogWarning(
            "The Upgrades tutorial is skipped: the first dish's next level cannot be bought with coins.");
        // Nothing has been locked yet and `running` is false, so this path has nothing to undo.
        CompleteTutorial();
        return;
    }
    BaseSagaMapTutorialSequence::StartTutorial();
    IRestaurantManagerUIController* restaurants = RestaurantManagerUIController();
    if (restaurants == nullptr)
        return;
    // Set just before the first lock, so that ExitTutorial lifts the locks only for a run that
    // applied them.
    running = true;
    IRestaurantUIController& restaurant = restaurants->GetRestaurantUIController(0);
    restaurantUpgradeButton = &restaurant.View();
    LockSagaMapCameraDrag();
    // The map opens at the next stage, often far from restaurant 0, and the player cannot drag to it now.
    GlideSagaMapCameraTo(restaurantUpgradeButton->GetTransform()->Position().z, CAMERA_GLIDE_TIME);
    DisableAllStages();
    DisableUIInteraction();
    // The broad locks come first, then the one control this step waits for is opened.
    restaurant.SetInteractable(true);
    restaurant.ShowUpgradableButtonAnimation(true);
    // Passes no callback: this step advances by the click on the restaurant's button, not by a tap
    // on the narrator.
    ShowCompanion();
    PlaceTutorialHandOverMapButton(*restaurantUpgradeButton->GetTransform(), BUTTON_HAND_OFFSET);
    restaurantUpgradeButton->OnUpgradeClicked().Add(
        this, &UpgradingSagaMapTutorial::HandleRestaurantUpgradeClicked);
}

// Gives null until the menu has been created. Testing IsValueCreated before Value keeps a mere
// question from building the menu.
IUpgradeManagerUIView* UpgradingSagaMapTutorial::UpgradeMenu() const {
    const TutorialServices* services = Services();
    IMapUIView* ui = services != nullptr && services->mapUIView ? services->mapUIView() : nullptr;
    const auto menu = ui != nullptr ? ui->UpgradeManagerUIView() : nullptr;
    return menu != nullptr && menu->IsValueCreated() ? &menu->Value() : nullptr;
}

::CloseButton* UpgradingSagaMapTutorial::UpgradeCloseButton() const {
    return upgradeManager != nullptr ? upgradeManager->GetCloseButton() : nullptr;
}

// This lookup and those of the close and purchase buttons start from the cached menu, so they give
// null until HandleRestaurantUpgradeClicked has stored it. That lets RemoveListeners run at any
// point of the script.
UpgradePurchasePopup* UpgradingSagaMapTutorial::PurchasePopup() const {
    return upgradeManager != nullptr ? &upgradeManager->PurchasePopup() : nullptr;
}

UpgradePurchaseButton* UpgradingSagaMapTutorial::PurchaseUpgradeButton() const {
    UpgradePurchasePopup* popup = PurchasePopup();
    return popup != nullptr ? popup->PurchaseButton() : nullptr;
}

// The three payment buttons are looked up from the chosen card at each use, not cached; each is
// null while no card is chosen or the card has no button group.
UpgradePurchaseButton* UpgradingSagaMapTutorial::SoftCurrencyPurchaseButton() const {
    UpgradePurchaseButtonGroup* group =
        foodUpgradeButton != nullptr ? foodUpgradeButton->PurchaseButtons() : nullptr;
    return group != nullptr ? group->SoftCurrencyButton() : nullptr;
}

UpgradePurchaseButton* UpgradingSagaMapTutorial::HardCurrencyPurchaseButton() const {
    UpgradePurchaseButtonGroup* group =
        foodUpgradeButton != nullptr ? foodUpgradeButton->PurchaseButtons() : nullptr;
    return group != nullptr ? group->HardCurrencyButton() : nullptr;
}

UpgradePurchaseButton* UpgradingSagaMapTutorial::RewardedAdPurchaseButton() const {
    UpgradePurchaseButtonGroup* group =
        foodUpgradeButton != nullptr ? foodUpgradeButton->PurchaseButtons() : nullptr;
    return group != nullptr ? group->RewardedAdButton() : nullptr;
}

// Clears every marker, then sets the dish's; the reverse order would wipe the one that should
// stay. Needs both the menu and the card, so it is called only after
// HandleRestaurantUpgradeClicked has found them. Later steps call it again to keep the dish's
// marker the only one.
void UpgradingSagaMapTutorial::EnableOnlyFoodButtonNotification() {
    upgradeManager->SetUpdateButtonsNotificationActive(false);
    foodUpgradeButton->SetNotificationActive(true);
}

// Puts the hand at the purchase button's right edge. The half width is worked out in world units
// and divided by the screen unit at the button: a width of 200 at a scale of 0.01 gives 1, and
// with a unit of 0.01 the offset is 100. Without a RectTransform the unit cancels out and the
// offset is DEFAULT_HALF_WIDTH itself.
void UpgradingSagaMapTutorial::PlaceTutorialHandToPurchaseUpgradeButtonRight() {
    UpgradePurchaseButton* button = PurchaseUpgradeButton();
    TutorialHand* hand = Hand();
    if (button == nullptr || hand == nullptr)
        return;
    Engine::Transform& at = *button->GetTransform();
    const float unit = ScreenUnitAt(at);
    float halfWidth = DEFAULT_HALF_WIDTH * unit;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&at))
        halfWidth = rect->Rect().width * rect->LossyScale().x / 2;
    PlaceTutorialHandOverScreenElement(at, Engine::Vector3{halfWidth / unit, 0, 0});
    hand->RotateToRight();
    hand->UpdateRotation();
}

// Raises only the view's event and leaves `completed` false, so a later
// TutorialSequence::CompleteTutorial raises it again; listeners must accept the same step twice.
void UpgradingSagaMapTutorial::ForceToCompleteTutorial() {
    // Recorded now, so quitting after the purchase does not bring the tutorial back; the guidance goes on.
    if (TutorialView* view = View())
        view->RaiseSequenceCompleted(*this);
}

void UpgradingSagaMapTutorial::PlaceTutorialHandOverLastBeatenStage() {
    IStageManagerModel* stages = StageManager();
    // With a highest stage of 5, stage 4 is looked up. A null result leaves the map as it was, and
    // the caller tests `lastBeatenStage` before subscribing.
    lastBeatenStage = stages != nullptr ? GetStage(stages->HighestStage() - 1) : nullptr;
    if (lastBeatenStage == nullptr)
        return;
    // StartTutorial disabled all stages, so this one has to be opened again before the hand
    // invites a tap on it. The restaurant's button is closed in exchange, which leaves a single
    // target.
    lastBeatenStage->Enable();
    if (IRestaurantManagerUIController* restaurants = RestaurantManagerUIController())
        restaurants->GetRestaurantUIController(0).SetInteractable(false);
    // The map still shows the restaurant's button, where the stage may lie under the top bar and its
    // counters: the camera glides to the stage first, so the hand points where a tap reaches it.
    GlideSagaMapCameraTo(lastBeatenStage->Position().z, CAMERA_GLIDE_TIME);
    PlaceTutorialHandOverStage(*lastBeatenStage, 0);
}

void UpgradingSagaMapTutorial::HandleRestaurantUpgradeClicked() {
    // Removed first, as in the handlers that follow, so a repeated click cannot run the step
    // twice.
    restaurantUpgradeButton->OnUpgradeClicked().Remove(
        this, &UpgradingSagaMapTutorial::HandleRestaurantUpgradeClicked);
    // Kept for the rest of the run: the close button, the popup and its purchase button are all
    // reached through this pointer.
    upgradeManager = UpgradeMenu();
    foodSection = upgradeManager != nullptr && !upgradeManager->Categories().empty()
                      ? &upgradeManager->GetCategory(0)
                      : nullptr;
    if (foodSection == nullptr || foodSection->UpgradeButtons().empty()) {
        Engine::Debug::LogWarning("The Upgrades tutorial ends: the upgrade menu shows no dish.");
        // Exits instead of just returning, because the drag, stage and UI locks of StartTutorial
        // are still on and ExitTutorial lifts them.
        ExitTutorial();
        return;
    }
    // The script relies on this card being the dish CanPlay tested, the first order product; for
    // another dish the coin purchase might not be possible.
    foodUpgradeButton = foodSection->UpgradeButtons().front();
    EnableOnlyFoodButtonNotification();
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_6_Open_Upgrades();
    HideTutorialHand();
    ShowCompanion([this] { OnTouchAnywhereFor_6_2(); });
}

void UpgradingSagaMapTutorial::OnTouchAnywhereFor_6_2() {
    // RemoveListeners cannot take back a callback already handed to the narrator, so this test
    // keeps a late tap from acting on a script that has ended.
    if (!running)
        return;
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_6_First_Dialog();
    ShowCompanion();
    // The order matters: the UI is opened as a whole, LockMenuButtons closes the menu's buttons,
    // and the dish card is opened last. Locking after that would close the card the player has to
    // tap.
    EnableUIInteraction();
    EnableOnlyFoodButtonNotification();
    LockMenuButtons();
    foodUpgradeButton->SetInteractable(true);
    PlaceTutorialHandOverScreenElement(*foodUpgradeButton->GetTransform(), BUTTON_HAND_OFFSET);
    foodUpgradeButton->OnClick().Add(this, &UpgradingSagaMapTutorial::HandleFoodButtonClicked);
}

// Leaves no menu button open, so a caller enables the control its step needs afterwards. A payment
// button the card does not have is skipped.
void UpgradingSagaMapTutorial::LockMenuButtons() {
    upgradeManager->SetButtonsInteractable(false);
    // The card's own payment buttons wait too: a tap on one would open the popup ahead of the script.
    for (UpgradePurchaseButton* payment :
         {SoftCurrencyPurchaseButton(), HardCurrencyPurchaseButton(), RewardedAdPurchaseButton()}) {
        if (payment != nullptr)
            payment->SetInteractable(false);
    }
}

void UpgradingSagaMapTutorial::HandleFoodButtonClicked() {
    foodUpgradeButton->OnClick().Remove(this, &UpgradingSagaMapTutorial::HandleFoodButtonClicked);
    // The other two ways to pay are closed again at this click, so coins stay the only one the
    // script opens.
    if (UpgradePurchaseButton* ad = RewardedAdPurchaseButton())
        ad->SetInteractable(false);
    if (UpgradePurchaseButton* gems = HardCurrencyPurchaseButton())
        gems->SetInteractable(false);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_6_Select_Item();
    if (UpgradePurchaseButton* coins = SoftCurrencyPurchaseButton()) {
        coins->SetInteractable(true);
        PlaceTutorialHandOverScreenElement(*coins->GetTransform(), BUTTON_HAND_OFFSET);
        coins->OnButtonClicked().Add(this, &UpgradingSagaMapTutorial::HandleSoftCurrencyClicked);
    }
    EnableOnlyFoodButtonNotification();
}

void UpgradingSagaMapTutorial::HandleSoftCurrencyClicked() {
    // The lookup is not tested: this handler is attached only to a button found through the same
    // card, so `foodUpgradeButton` must stay set while the listener is on.
    SoftCurrencyPurchaseButton()->OnButtonClicked().Remove(
        this, &UpgradingSagaMapTutorial::HandleSoftCurrencyClicked);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_6_Buy_Item();
    HideTutorialHand();
    // The hand returns only once the popup has finished opening, because its place is computed
    // from the purchase button's position, width and scale.
    PurchasePopup()->OnOpenComplete().Add(this, &UpgradingSagaMapTutorial::HandlePurchasePopupOpened);
    EnableOnlyFoodButtonNotification();
}

void UpgradingSagaMapTutorial::HandlePurchasePopupOpened() {
    PurchasePopup()->OnOpenComplete().Remove(this, &UpgradingSagaMapTutorial::HandlePurchasePopupOpened);
    // Closed until the purchase button is clicked, so the player cannot leave the popup between
    // the two steps; HandlePurchaseConfirmed opens it again.
    if (::CloseButton* close = PurchasePopup()->GetCloseButton())
        close->SetInteractable(false);
    PlaceTutorialHandToPurchaseUpgradeButtonRight();
    if (UpgradePurchaseButton* purchase = PurchaseUpgradeButton())
        purchase->OnButtonClicked().Add(this, &UpgradingSagaMapTutorial::HandlePurchaseConfirmed);
}

void UpgradingSagaMapTutorial::HandlePurchaseConfirmed() {
    PurchaseUpgradeButton()->OnButtonClicked().Remove(this,
                                                      &UpgradingSagaMapTutorial::HandlePurchaseConfirmed);
    if (::CloseButton* close = PurchasePopup()->GetCloseButton())
        close->SetInteractable(true);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_6_Confirm_Buy();
    HideTutorialHand();
    ForceToCompleteTutorial();
    ShowCompanion([this] { OnTouchAnywhereFor_6_4(); });
    // No marker is needed after the purchase, so the dish's own goes out together with the others.
    upgradeManager->SetUpdateButtonsNotificationActive(false);
    foodUpgradeButton->SetNotificationActive(false);
}

void UpgradingSagaMapTutorial::OnTouchAnywhereFor_6_4() {
    // The same guard as in OnTouchAnywhereFor_6_2: the tap may come after the script has ended.
    if (!running)
        return;
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_6_Second_Dialog();
    HideCompanion();
    // The purchase refreshed the card, whose payment buttons take taps again: the close button alone is
    // guided now.
    LockMenuButtons();
    if (::CloseButton* close = UpgradeCloseButton()) {
        // Has to follow LockMenuButtons, so that the menu's general lock cannot undo it.
        close->SetInteractable(true);
        Engine::Transform& at = *close->GetTransform();
        // Half the button's up axis minus its whole right axis: for an unrotated button the offset
        // is (-1, 0.5, 0), to the left and slightly above.
        PlaceTutorialHandOverScreenElement(at, at.Up() * 0.5f - at.Right());
        if (Engine::Button* button = close->Button())
            button->OnClick().Add(this, &UpgradingSagaMapTutorial::HandleCloseClicked);
    }
    upgradeManager->SetUpdateButtonsNotificationActive(false);
}

void UpgradingSagaMapTutorial::HandleCloseClicked() {
    // Unchecked, because the listener was attached only after both the close button and its inner
    // button had been found.
    UpgradeCloseButton()->Button()->OnClick().Remove(this, &UpgradingSagaMapTutorial::HandleCloseClicked);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_6_Close_Menu();
    // Any version other than 0 ends when the menu closes; version 0 goes on to a stage and its
    // play button.
    if (Version() != 0) {
        ExitTutorial();
        return;
    }
    PlaceTutorialHandOverLastBeatenStage();
    if (lastBeatenStage != nullptr)
        lastBeatenStage->OnClick().Add(this, &UpgradingSagaMapTutorial::HandleLastBeatenStageClicked);
}

void UpgradingSagaMapTutorial::HandleLastBeatenStageClicked() {
    lastBeatenStage->OnClick().Remove(this, &UpgradingSagaMapTutorial::HandleLastBeatenStageClicked);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_6_Open_Stage();
    // The stage popup's buttons are locked before it has opened, so an early tap cannot get ahead
    // of the script; ExitTutorial unlocks them.
    SetStageManagerUIButtonsInteraction(false);
    if (IStageManagerUIView* popup = StageManagerUIView())
        popup->OnOpenFinish().Add(this, &UpgradingSagaMapTutorial::HandleStagePopupOpened);
}

void UpgradingSagaMapTutorial::HandleStagePopupOpened() {
    IStageManagerUIView* popup = StageManagerUIView();
    // The popup is used without a test because this handler is attached only to a popup that was
    // found.
    popup->OnOpenFinish().Remove(this, &UpgradingSagaMapTutorial::HandleStagePopupOpened);
    PlaceTutorialHandOverPlayButton();
    popup->OnPlayClick().Add(this, &UpgradingSagaMapTutorial::HandlePlayClicked);
}

void UpgradingSagaMapTutorial::HandlePlayClicked() {
    StageManagerUIView()->OnPlayClick().Remove(this, &UpgradingSagaMapTutorial::HandlePlayClicked);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_6_End();
    ExitTutorial();
}

void UpgradingSagaMapTutorial::ExitTutorial() {
    // Read before the clean-up, because RemoveListeners sets `running` to false and the test below
    // would then always return.
    const bool played = running;
    BaseSagaMapTutorialSequence::ExitTutorial();
    RemoveListeners();
    // A run that never locked anything, or has already been exited, stops here, so it does not
    // unlock controls that something else may have locked since.
    if (!played)
        return;
    // Restaurant 0 may have been closed when the hand moved on to the stage, so it is opened
    // whichever step the script had reached.
    if (IRestaurantManagerUIController* restaurants = RestaurantManagerUIController())
        restaurants->GetRestaurantUIController(0).SetInteractable(true);
    if (upgradeManager != nullptr)
        upgradeManager->SetButtonsInteractable(true);
    UnlockSagaMapCameraDrag();
    EnableAllStages();
    SetStageManagerUIButtonsInteraction(true);
    EnableUIInteraction();
}

// Takes off every handler without knowing which step was reached, so it relies on Remove accepting
// a handler that is not attached. A handler added to the chain needs its removal here too, or it
// would outlive the script.
void UpgradingSagaMapTutorial::RemoveListeners() {
    running = false;
    if (restaurantUpgradeButton != nullptr)
        restaurantUpgradeButton->OnUpgradeClicked().Remove(
            this, &UpgradingSagaMapTutorial::HandleRestaurantUpgradeClicked);
    if (foodUpgradeButton != nullptr)
        foodUpgradeButton->OnClick().Remove(this, &UpgradingSagaMapTutorial::HandleFoodButtonClicked);
    // These lookups go through `foodUpgradeButton` and `upgradeManager`, so both must still hold
    // the run's values here.
    if (UpgradePurchaseButton* coins = SoftCurrencyPurchaseButton())
        coins->OnButtonClicked().Remove(this, &UpgradingSagaMapTutorial::HandleSoftCurrencyClicked);
    if (UpgradePurchasePopup* popup = PurchasePopup())
        popup->OnOpenComplete().Remove(this, &UpgradingSagaMapTutorial::HandlePurchasePopupOpened);
    if (UpgradePurchaseButton* purchase = PurchaseUpgradeButton())
        purchase->OnButtonClicked().Remove(this, &UpgradingSagaMapTutorial::HandlePurchaseConfirmed);
    if (::CloseButton* close = UpgradeCloseButton(); close != nullptr && close->Button() != nullptr)
        close->Button()->OnClick().Remove(this, &UpgradingSagaMapTutorial::HandleCloseClicked);
    if (lastBeatenStage != nullptr)
        lastBeatenStage->OnClick().Remove(this, &UpgradingSagaMapTutorial::HandleLastBeatenStageClicked);
    // The stage popup is not cached, so it is looked up afresh and both of its listeners are
    // removed together.
    if (IStageManagerUIView* popup = StageManagerUIView()) {
        popup->OnOpenFinish().Remove(this, &UpgradingSagaMapTutorial::HandleStagePopupOpened);
        popup->OnPlayClick().Remove(this, &UpgradingSagaMapTutorial::HandlePlayClicked);
    }
}
