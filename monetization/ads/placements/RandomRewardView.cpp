/*
 * Wires the random gift's parts to the rewarded ad view: SetParts supplies them, Open shows the
 * popup with one currency image, and Close takes it down. Parts are held weakly, so each access
 * fetches the pointer again and skips a part that is gone. The listening flag records whether the
 * cancel handler is attached.
 */
#include "monetization/ads/placements/RandomRewardView.h"

#include "engine/scene/GameObject.h"

void RandomRewardView::SetParts(const Parts& value) {
    const bool wasListening = listening;
    // The old button must lose its handler while cancelButton still points to it; after the
    // assignments below it could not be reached.
    if (wasListening)
        OnDisable();
    popup = value.popup;
    cancelButton = value.cancelButton;
    amount = value.amount;
    currencyImages = {{RandomRewardType::SoftCurrency, value.softCurrencyImage},
                      {RandomRewardType::HardCurrency, value.hardCurrencyImage},
                      {RandomRewardType::Energy, value.energyCurrencyImage}};
    if (IsActiveAndEnabled())
        OnEnable();
}

void RandomRewardView::OnEnable() {
    AbstractRewardedAdView::OnEnable();
    if (listening)
        return;
    // Without a button the flag stays false, so a later SetParts on the enabled view can still
    // attach the handler.
    if (auto* button = cancelButton.Get()) {
        button->OnDelayedClick().Add(this, &RandomRewardView::HandleCancel);
        listening = true;
    }
}

void RandomRewardView::OnDisable() {
    if (listening) {
        listening = false;
        if (auto* button = cancelButton.Get())
            button->OnDelayedClick().Remove(this, &RandomRewardView::HandleCancel);
    }
    AbstractRewardedAdView::OnDisable();
}

Engine::Image* RandomRewardView::ImageOf(RandomRewardType type) const {
    auto it = currencyImages.find(type);
    return it != currencyImages.end() ? it->second.Get() : nullptr;
}

void RandomRewardView::Open(RandomRewardType type) {
    Show();
    if (auto* p = popup.Get())
        p->Open();
    for (auto& [kind, image] : currencyImages) {
        if (auto* i = image.Get())
            i->GetGameObject()->SetActive(kind == type);
    }
}

void RandomRewardView::SetAmountText(const std::string& text) {
    if (auto* label = amount.Get())
        label->SetText(text);
}

void RandomRewardView::Close() {
    if (auto* p = popup.Get()) {
        // A popup that is missing or already closed skips this branch, and the view is hidden
        // directly.
        if (p->IsOpen()) {
            p->Close();
            // Without a session stack nothing closes it: the view hides itself.
            if (p->IsOpen())
                Hide();
            return;
        }
    }
    Hide();
}
