/*
 * Keeps one card's look in step with its entity and passes taps on as events, without buying
 * anything itself. An upgrade, a visibility change or a selection leads to a full redraw through
 * SyncUI, which picks the empty, upgradable or maximum look and then lays the selection and the
 * arrow over it. SyncNotifications is the lighter path, for when only what can be paid for has
 * changed. The view is held weakly, so the entry points check it first, while the helpers that
 * SyncUI calls rely on its check.
 */
#include "economy/upgrades/UpgradeButtonUIController.h"

#include "economy/wallets/CurrencyInfo.h"
#include "engine/scene/GameObject.h"
#include "foundation/data/CompositeFormatter.h"

UpgradeButtonUIController::UpgradeButtonUIController(IUpgradableEntityInfo& info,
                                                     UpgradeButtonUIView& buttonView,
                                                     const UpgradeMenuVisualDatabase& visuals)
    : upgradeInfo(info), view(&buttonView), visuals(visuals) {
    // Each handler added here is bound to this object, so Dispose must remove the same set.
    // Nothing is drawn until Initialize runs.
    upgradeInfo.OnUpgrade().Add(this, &UpgradeButtonUIController::SyncUI);
    upgradeInfo.OnVisibilityChange().Add(this, &UpgradeButtonUIController::HandleVisibilityChange);
    buttonView.OnClick().Add(this, &UpgradeButtonUIController::HandleViewClick);
    buttonView.OnInfoClick().Add(this, &UpgradeButtonUIController::HandleInfoClick);
    buttonView.OnUpgradeClick().Add(this, &UpgradeButtonUIController::HandleUpgradeClick);
}

UpgradeButtonUIController::~UpgradeButtonUIController() {
    Dispose();
}

void UpgradeButtonUIController::Dispose() {
    if (!subscribed)
        return;
    // Clearing the flag first makes a second call do nothing, so an explicit Dispose followed by
    // the destructor is fine.
    subscribed = false;
    upgradeInfo.OnUpgrade().Remove(this, &UpgradeButtonUIController::SyncUI);
    upgradeInfo.OnVisibilityChange().Remove(this, &UpgradeButtonUIController::HandleVisibilityChange);
    // The view may already be gone with its scene, and its events with it; the info outlives the
    // controller, so its handlers are removed in either case.
    if (auto* v = view.Get()) {
        v->OnClick().Remove(this, &UpgradeButtonUIController::HandleViewClick);
        v->OnInfoClick().Remove(this, &UpgradeButtonUIController::HandleInfoClick);
        v->OnUpgradeClick().Remove(this, &UpgradeButtonUIController::HandleUpgradeClick);
    }
}

void UpgradeButtonUIController::Initialize() {
    selected = false;
    SyncUI();
}

// The flag is only a request: SyncUI clears it again for an owned card at its maximum.
void UpgradeButtonUIController::Select() {
    selected = true;
    SyncUI();
}

void UpgradeButtonUIController::Deselect() {
    selected = false;
    SyncUI();
}

void UpgradeButtonUIController::SyncUI() {
    auto* v = view.Get();
    if (v == nullptr)
        return;
    // A hidden card is still drawn in full below, so it is up to date when it is shown again.
    v->GetGameObject()->SetActive(upgradeInfo.Visibility());
    if (upgradeInfo.Owned()) {
        const auto& entry = visuals.GetByType(upgradeInfo.Entity().EntityType());
        if (IsMaxLevel())
            SyncMax(entry);
        else
            SyncUpgradable(entry);
    } else {
        SyncEmpty();
    }
    // Must follow the look chosen above: the view's Show methods switch the highlight and info
    // button off, and SyncMax may have cleared the flag.
    v->ChangeSelected(selected);
    v->SetIcon(upgradeInfo.Icon());
    SyncNotifications();
}

void UpgradeButtonUIController::SyncMax(const UpgradeMenuVisualDatabaseEntry& entry) {
    // A card at its maximum never stays selected.
    selected = false;
    view->SetMaxBonusText(
        Quorvane::CompositeFormatter::Format(MAX_FORMAT, entry.emojiTag, upgradeInfo.ActiveBonus()));
    view->ShowMax();
}

void UpgradeButtonUIController::SyncUpgradable(const UpgradeMenuVisualDatabaseEntry& entry) {
    view->ShowUpgradable();
    const float maxLevel = static_cast<float>(upgradeInfo.MaxLevel());
    // The bar gets the current and the next level as shares of the maximum: level 2 of 5 gives 0.4
    // and 0.6. SyncUI sends a card at its maximum to SyncMax instead, so with levels up to the
    // maximum the second share stays within 1.
    view->SetUpgradeBonusFillground(static_cast<float>(upgradeInfo.Level()) / maxLevel,
                                    static_cast<float>(upgradeInfo.Level() + 1) / maxLevel);
    view->SetUpgradeBonusText(Quorvane::CompositeFormatter::Format(
        UPGRADE_FORMAT, entry.emojiTag, upgradeInfo.ActiveBonus(), upgradeInfo.UpgradeBonus()));
    SyncButtonPrices();
}

void UpgradeButtonUIController::SyncEmpty() {
    view->ShowEmpty();
    SyncButtonPrices();
}

void UpgradeButtonUIController::SyncButtonPrices() {
    auto* v = view.Get();
    v->UpdatePurchaseButtons(CurrencyInfo::GetFormattedSoftCurrency(upgradeInfo.UpgradeSCCost()),
                             CurrencyInfo::GetFormattedHardCurrency(upgradeInfo.UpgradeHCCost()));
    // A price of zero or less hides its button: a soft cost of 0 and a hard cost of 5 leave the
    // hard currency button, plus the ad button if an ad is available.
    v->EnablePurchaseButtons(upgradeInfo.UpgradeSCCost() > 0, upgradeInfo.UpgradeHCCost() > 0,
                             upgradeInfo.IsRewardAdAvailable());
    SyncButtonsInteractable();
}

void UpgradeButtonUIController::SyncButtonsInteractable() {
    using Type = UpgradableEntityRewardType;
    auto* v = view.Get();
    if (v == nullptr)
        return;
    // While the shop is open, a gem payment that falls short leads on to it, so it stays tappable.
    v->SetButtonsInteractable(
        upgradeInfo.CanUpgradeUsing(Type::SoftCurrency),
        upgradeInfo.CanUpgradeUsing(Type::HardCurrency) || upgradeInfo.CanUpgradeUsing(Type::ShopUnlocked),
        upgradeInfo.CanUpgradeUsing(Type::RewardAd));
}

// Also called from outside SyncUI, hence its own check of the view. It changes neither texts,
// prices nor the chosen look.
void UpgradeButtonUIController::SyncNotifications() {
    auto* v = view.Get();
    if (v == nullptr)
        return;
    v->SetNotificationActive(upgradeInfo.CanUpgrade());
    // A purchase on another card spends the same wallets: the prices this card can no longer pay (or the
    // ad no longer offered) lose their tappable look now, not when the card is next redrawn.
    if (!upgradeInfo.Owned() || !IsMaxLevel())
        SyncButtonsInteractable();
}

void UpgradeButtonUIController::HandleVisibilityChange() {
    // The card is redrawn before the event goes out, so a listener that renumbers the grid finds
    // it already shown or hidden.
    SyncUI();
    visibilityChange.Invoke();
}

void UpgradeButtonUIController::SetCustomIndex(int index) {
    if (auto* v = view.Get()) {
        if (auto* indexer = v->Indexer())
            indexer->SetIndex(index);
    }
}

Engine::RectTransform* UpgradeButtonUIController::GetViewRectTransform() const {
    auto* v = view.Get();
    return v != nullptr ? v->RectTransform() : nullptr;
}

// Zero stands for both a view that is gone and a card without payment buttons.
float UpgradeButtonUIController::GetViewFooterSize() const {
    auto* v = view.Get();
    return v != nullptr && v->PurchaseButtons() != nullptr ? v->PurchaseButtons()->FooterHeight() : 0.0f;
}
