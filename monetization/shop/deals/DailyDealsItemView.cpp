/*
 * Writes a deal's state into its scene parts, which are held weakly and checked at each use, so a
 * part that is unset or already destroyed is skipped.
 */
#include "monetization/shop/deals/DailyDealsItemView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "monetization/shop/deals/DailyDealsItemRewardAdView.h"

namespace {
// ItemName returns a reference, so the empty answer for a missing label needs a string that
// outlives the call.
const std::string NoName;
}  // namespace

void DailyDealsItemView::SetDealParts(const DealParts& value) {
    itemName = value.itemName;
    rewardAdView = value.rewardAdView;
    regularButtonContainer = value.regularButtonContainer;
    disabledOverlay = value.disabledOverlay;
}

void DailyDealsItemView::SetItemName(const std::string& text) {
    if (Engine::Text* label = itemName.Get())
        label->SetText(text);
}

const std::string& DailyDealsItemView::ItemName() const {
    Engine::Text* label = itemName.Get();
    return label != nullptr ? label->GetText() : NoName;
}

void DailyDealsItemView::SetAdButtonEnabled(bool enabled) {
    if (DailyDealsItemRewardAdView* ad = rewardAdView.Get())
        ad->GetGameObject()->SetActive(enabled);
    if (Engine::GameObject* regular = regularButtonContainer.Get())
        regular->SetActive(!enabled);
}

void DailyDealsItemView::SetInteractable(bool value) {
    // The qualified name reaches the base version, which handles the button; without it this
    // method would call itself endlessly.
    ShopItemView::SetInteractable(value);
    if (Engine::GameObject* overlay = disabledOverlay.Get())
        overlay->SetActive(!value);
}
