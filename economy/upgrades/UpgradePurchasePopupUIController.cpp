/*
 * Fills the purchase popup for one upgrade and turns its taps and ad rewards into events that name
 * the upgrade. Setup remembers the upgrade and the payment, and a later tap sends both on; the
 * purchase itself is left to the listeners. The popup is looked up through `view` before each use
 * and skipped when it is gone.
 */
#include "economy/upgrades/UpgradePurchasePopupUIController.h"

#include "economy/upgrades/UpgradeButtonUIController.h"
#include "foundation/data/CompositeFormatter.h"

UpgradePurchasePopupUIController::UpgradePurchasePopupUIController(
    UpgradePurchasePopup& popup, IUpgradeRewardAdModel& upgradeRewardAdModel,
    const UpgradeMenuVisualDatabase& visuals)
    : view(&popup), visuals(visuals) {
    popup.OnUpgradeClick().Add(this, &UpgradePurchasePopupUIController::HandleUpgradeClick);
    // A popup without an ad view gets no ad controller, and Setup then offers the purchase button
    // in every case.
    if (UpgradeRewardAdView* adView = popup.UpgradeRewardAd()) {
        rewardAdController = std::make_unique<UpgradeRewardAdController>(upgradeRewardAdModel, *adView);
        rewardAdController->Initialize();
        rewardAdController->OnRewardGranted().Add(this,
                                                  &UpgradePurchasePopupUIController::HandleRewardAdGranted);
    }
}

UpgradePurchasePopupUIController::~UpgradePurchasePopupUIController() {
    Dispose();
}

// Runs once, however often it is called, since the destructor calls it again. The handlers must
// come off because they hold this object's address.
void UpgradePurchasePopupUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    if (auto* popup = view.Get())
        popup->OnUpgradeClick().Remove(this, &UpgradePurchasePopupUIController::HandleUpgradeClick);
    if (rewardAdController) {
        rewardAdController->OnRewardGranted().Remove(
            this, &UpgradePurchasePopupUIController::HandleRewardAdGranted);
        rewardAdController->Dispose();
    }
    activeUpgrade = nullptr;
}

void UpgradePurchasePopupUIController::Open() {
    if (auto* popup = view.Get())
        popup->Open();
}

// Keeps the address of `upgrade`, which must therefore outlive its use here, until the next Setup
// or Dispose. A `type` of None means the info popup.
void UpgradePurchasePopupUIController::Setup(IUpgradableEntityInfo& upgrade,
                                             UpgradableEntityRewardType type) {
    using Type = UpgradableEntityRewardType;
    activeUpgrade = &upgrade;
    rewardType = type;
    // The info popup buys with the currency whose price it shows.
    purchaseType = type == Type::None ? upgrade.InfoPaymentType() : type;
    auto* popup = view.Get();
    if (popup == nullptr)
        return;
    const bool atMax = upgrade.IsOnMaxLevel();
    popup->SetButtonText(atMax ? std::string() : upgrade.GetFormattedUpgradeCost(type));
    // The face follows the price shown: the info popup shows gems when there is no coin price.
    popup->SetButtonCurrency(purchaseType == Type::HardCurrency ? CurrencyType::Hard : CurrencyType::Soft);
    // Only a gem payment leads on to the shop when it falls short.
    const bool shopAllowance =
        purchaseType == Type::HardCurrency && upgrade.CanUpgradeUsing(Type::ShopUnlocked);
    // With too few gems the button still reacts if the shop is unlocked, while too few coins grey
    // it out.
    popup->SetUpgradeButtonInteractable(shopAllowance || upgrade.CanUpgradeUsing(purchaseType));
    popup->SetIcons(upgrade);
    const auto& entry = visuals.GetByType(upgrade.Entity().EntityType());
    // At least 1, so the shares below never divide by zero. Level 2 of 5 gives 0.4 reached and 0.6
    // after the upgrade.
    const float maxLevel = static_cast<float>(std::max(1, upgrade.MaxLevel()));
    if (!atMax) {
        popup->SetInfoText(Quorvane::CompositeFormatter::Format(UpgradeButtonUIController::UPGRADE_FORMAT,
                                                                entry.emojiTag, upgrade.ActiveBonus(),
                                                                upgrade.UpgradeBonus()));
    }
    popup->SetFill(static_cast<float>(upgrade.Level()) / maxLevel,
                   static_cast<float>(upgrade.Level() + 1) / maxLevel);
    popup->SetTitleTerm(upgrade.Name());
    popup->SetDescriptionTerm(upgrade.UpgradedBonusName());
    // The ad replaces the purchase button when it was asked for, or in the info popup when one is
    // available, but not at the highest level. Each branch hides the other button, as both occupy
    // the same spot.
    if (rewardAdController && !atMax &&
        (type == Type::RewardAd || (type == Type::None && upgrade.IsRewardAdAvailable()))) {
        popup->SetButtonEnable(false);
        rewardAdController->Show(upgrade.Entity().Handler());
    } else {
        if (UpgradeRewardAdView* adView = popup->UpgradeRewardAd())
            adView->Hide();
        popup->SetButtonEnable(true);
    }
}

// Forgets the payment but keeps the upgrade, which the next Setup replaces.
void UpgradePurchasePopupUIController::Close() {
    rewardType = UpgradableEntityRewardType::None;
    purchaseType = UpgradableEntityRewardType::None;
    if (auto* popup = view.Get())
        popup->Close();
}

void UpgradePurchasePopupUIController::HandleUpgradeClick() {
    if (activeUpgrade != nullptr)
        upgradeClick.Invoke(*activeUpgrade, purchaseType);
}

void UpgradePurchasePopupUIController::HandleRewardAdGranted() {
    // Copied before the popup closes, so that nothing set off by closing can change which upgrade
    // is reported. Listeners hear of the grant after the popup was told to close.
    IUpgradableEntityInfo* upgrade = activeUpgrade;
    rewardType = UpgradableEntityRewardType::None;
    purchaseType = UpgradableEntityRewardType::None;
    if (auto* popup = view.Get())
        popup->Close();
    if (upgrade != nullptr)
        rewardAdUpgradeGranted.Invoke(*upgrade);
}
