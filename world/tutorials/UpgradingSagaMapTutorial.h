#pragma once

#include "world/tutorials/BaseSagaMapTutorialSequence.h"

class ISagaStageView;
class RestaurantUIView;
class UpgradeButtonUIView;
class UpgradeCategoryUIView;
class IUpgradeManagerUIView;
class UpgradePurchaseButton;
class UpgradePurchasePopup;
class CloseButton;

/// On the map after its stage, once the post-stage animations are over: the player opens restaurant 0's
/// upgrade menu, chooses the first dish and buys its next level with coins, closes the menu and, with
/// the step's version 0, starts the last beaten stage again. The step is recorded at the purchase; a
/// first dish the player cannot pay in coins skips the tutorial.
class UpgradingSagaMapTutorial final : public BaseSagaMapTutorialSequence {
public:
    static constexpr float BUTTON_HAND_OFFSET = 0.95f;
    /// Seconds the map's camera takes to bring restaurant 0's button into view.
    static constexpr float CAMERA_GLIDE_TIME = 0.5f;
    /// The hand's half offset beside a purchase button without a rectangle, in screen units.
    static constexpr float DEFAULT_HALF_WIDTH = 3.0f;

    UpgradingSagaMapTutorial();
    void StartTutorial() override;
    void ExitTutorial() override;

protected:
    void SendStartTutorialAnalytics() override;
    void SendCompletionTutorialAnalytics() override {}

private:
    /// Whether the menu's first dish can be bought with the coins at hand.
    bool CanPlay() const;
    /// The map's upgrade menu screen once it has been built, or null.
    IUpgradeManagerUIView* UpgradeMenu() const;
    ::CloseButton* UpgradeCloseButton() const;
    UpgradePurchasePopup* PurchasePopup() const;
    UpgradePurchaseButton* PurchaseUpgradeButton() const;
    UpgradePurchaseButton* SoftCurrencyPurchaseButton() const;
    UpgradePurchaseButton* HardCurrencyPurchaseButton() const;
    UpgradePurchaseButton* RewardedAdPurchaseButton() const;
    void EnableOnlyFoodButtonNotification();
    /// Every button of the menu, the food card's payment buttons included, refuses taps.
    void LockMenuButtons();
    void PlaceTutorialHandToPurchaseUpgradeButtonRight();
    void ForceToCompleteTutorial();
    void PlaceTutorialHandOverLastBeatenStage();

    void HandleRestaurantUpgradeClicked();
    void OnTouchAnywhereFor_6_2();
    void HandleFoodButtonClicked();
    void HandleSoftCurrencyClicked();
    void HandlePurchasePopupOpened();
    void HandlePurchaseConfirmed();
    void OnTouchAnywhereFor_6_4();
    void HandleCloseClicked();
    void HandleLastBeatenStageClicked();
    void HandleStagePopupOpened();
    void HandlePlayClicked();
    void RemoveListeners();

    ISagaStageView* lastBeatenStage = nullptr;
    UpgradeCategoryUIView* foodSection = nullptr;
    IUpgradeManagerUIView* upgradeManager = nullptr;
    UpgradeButtonUIView* foodUpgradeButton = nullptr;
    RestaurantUIView* restaurantUpgradeButton = nullptr;
    bool running = false;
};
