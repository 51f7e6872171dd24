/*
 * Runs one section of the menu: it makes a view and a controller for each info, keeps the
 * selection to one card at most, and passes card events up to its own listeners. Grid numbers
 * count only visible entries, so they are handed out in Initialize and again whenever a card's
 * visibility changes. The controllers are owned here, while the infos and the view are not.
 */
#include "economy/upgrades/UpgradeCategoryUIController.h"

#include "economy/upgrades/UpgradeButtonUIViewFactory.h"

UpgradeCategoryUIController::UpgradeCategoryUIController(const std::vector<IUpgradableEntityInfo*>& upgrades,
                                                         UpgradeCategoryUIView& view,
                                                         const UpgradeMenuVisualDatabase& visuals)
    : upgrades(upgrades), view(&view), visuals(visuals) {}

UpgradeCategoryUIController::~UpgradeCategoryUIController() {
    Dispose();
}

// Appends to the card list without clearing it, so it is meant to run once. Without a view no
// cards are made.
void UpgradeCategoryUIController::Initialize() {
    auto* categoryView = view.Get();
    if (categoryView == nullptr)
        return;
    int index = 0;
    for (IUpgradableEntityInfo* info : upgrades) {
        UpgradeButtonUIView& buttonView = UpgradeButtonUIViewFactory::Create(
            categoryView->UpgradeButtonsContainer(), info->Entity().EntityType(), visuals);
        // A hidden card keeps its template's cell.
        if (info->Visibility() && buttonView.Indexer() != nullptr)
            buttonView.Indexer()->SetIndex(index++);
        categoryView->AddUpgradeButton(buttonView);
        auto button = std::make_unique<UpgradeButtonUIController>(*info, buttonView, visuals);
        button->OnUpgradeSelected().Add(this, &UpgradeCategoryUIController::HandleUpgradeSelected);
        button->OnUpgradePurchaseClicked().Add(this,
                                               &UpgradeCategoryUIController::HandleUpgradePurchaseClicked);
        button->OnVisibilityChange().Add(this, &UpgradeCategoryUIController::Renumber);
        buttons.push_back(std::move(button));
        buttons.back()->Initialize();
    }
}

// Visible cards close up in list order: if the second of three is hidden, the third moves from 2
// to 1. Hidden cards keep their old number until they are shown again.
void UpgradeCategoryUIController::Renumber() {
    int index = 0;
    for (auto& button : buttons) {
        if (button->UpgradeInfo().Visibility())
            button->SetCustomIndex(index++);
    }
}

void UpgradeCategoryUIController::HandleUpgradeSelected(UpgradeButtonUIController& button) {
    // The tapped card is deselected too and then selected again, which saves a comparison. If it
    // is owned and at its maximum it drops the selection while redrawing, so no card is left
    // selected. Listeners are told only after all cards are settled.
    for (auto& other : buttons)
        other->Deselect();
    button.Select();
    upgradeSelected.Invoke(*this, button);
}

void UpgradeCategoryUIController::HandleUpgradePurchaseClicked(UpgradeButtonUIController& button,
                                                               UpgradableEntityRewardType type) {
    // Listeners get the entity's info instead of the card, so they need not know about card
    // controllers.
    upgradePurchaseClicked.Invoke(button.UpgradeInfo(), type);
}

void UpgradeCategoryUIController::Deselect() {
    for (auto& button : buttons)
        button->Deselect();
}

void UpgradeCategoryUIController::SyncNotifications() {
    for (auto& button : buttons)
        button->SyncNotifications();
}

void UpgradeCategoryUIController::Dispose() {
    if (disposed)
        return;
    // Set before the teardown, so a repeated call, such as the destructor's, returns at once.
    disposed = true;
    for (auto& button : buttons) {
        button->OnUpgradeSelected().Remove(this, &UpgradeCategoryUIController::HandleUpgradeSelected);
        button->OnUpgradePurchaseClicked().Remove(this,
                                                  &UpgradeCategoryUIController::HandleUpgradePurchaseClicked);
        button->OnVisibilityChange().Remove(this, &UpgradeCategoryUIController::Renumber);
        // The cards let go of their views before the section's view is disposed below.
        button->Dispose();
    }
    buttons.clear();
    if (auto* categoryView = view.Get())
        categoryView->Dispose();
}
