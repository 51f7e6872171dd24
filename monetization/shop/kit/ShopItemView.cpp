/*
 * Drives one shop entry's button, icon and texts, and raises a purchase request on the button's
 * delayed click. The listening flag records whether the click handler is attached, so enabling
 * twice adds it once and SetItemParts can move it to a new button. With a part missing, setters do
 * nothing and getters return a fallback.
 */
#include "monetization/shop/kit/ShopItemView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"

namespace {
// The text getters return a reference, so their fallback must outlive the call; a temporary would
// leave it dangling.
const std::string NoText;
}  // namespace

void ShopItemView::SetItemParts(const Parts& value) {
    const bool wasListening = listening;
    // Detaches from the old button while it can still be reached; after the assignments below the
    // handler would stay on it.
    OnDisable();
    button = value.button;
    icon = value.icon;
    priceText = value.priceText;
    amountText = value.amountText;
    // The second test covers a view enabled before it had a button, when listening was still
    // false.
    if (wasListening || IsActiveAndEnabled())
        OnEnable();
}

void ShopItemView::OnEnable() {
    if (listening)
        return;
    if (ButtonBehaviourUI* target = button.Get()) {
        listening = true;
        target->OnDelayedClick().Add(this, &ShopItemView::HandleClick);
    }
}

void ShopItemView::OnDisable() {
    if (!listening)
        return;
    listening = false;
    if (ButtonBehaviourUI* target = button.Get())
        target->OnDelayedClick().Remove(this, &ShopItemView::HandleClick);
}

bool ShopItemView::Interactable() const {
    ButtonBehaviourUI* target = button.Get();
    return target != nullptr && target->Interactable();
}

void ShopItemView::SetInteractable(bool value) {
    if (ButtonBehaviourUI* target = button.Get())
        target->SetInteractable(value);
}

void ShopItemView::SetIcon(const std::string& sprite) {
    if (Engine::Image* image = icon.Get())
        image->SetSprite(sprite);
}

void ShopItemView::SetPriceText(const std::string& text) {
    if (Engine::Text* label = priceText.Get())
        label->SetText(text);
}

void ShopItemView::SetAmountText(const std::string& text) {
    if (Engine::Text* label = amountText.Get())
        label->SetText(text);
}

const std::string& ShopItemView::PriceText() const {
    Engine::Text* label = priceText.Get();
    return label != nullptr ? label->GetText() : NoText;
}

const std::string& ShopItemView::AmountText() const {
    Engine::Text* label = amountText.Get();
    return label != nullptr ? label->GetText() : NoText;
}
