/*
 * Relays the button's delayed click as the badge's own event while the badge is enabled, and
 * writes the time label if it still exists.
 */
#include "monetization/shop/bundles/BadgeBundleOfferView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"

namespace {
// TimeLeft returns a reference, so the text for a missing label has to outlive the call.
const std::string NoTime;
}  // namespace

void BadgeBundleOfferView::SetParts(ButtonBehaviourUI* buttonValue, Engine::Text* timeLeftValue) {
    const bool wasListening = listening;
    // Unsubscribes from the old button before it is replaced. The new one is then joined even if
    // the badge was enabled earlier without a button.
    OnDisable();
    button = buttonValue;
    timeLeft = timeLeftValue;
    if (wasListening || IsActiveAndEnabled())
        OnEnable();
}

void BadgeBundleOfferView::SetTimeLeft(const std::string& text) {
    if (Engine::Text* label = timeLeft.Get())
        label->SetText(text);
}

const std::string& BadgeBundleOfferView::TimeLeft() const {
    Engine::Text* label = timeLeft.Get();
    return label != nullptr ? label->GetText() : NoTime;
}

void BadgeBundleOfferView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void BadgeBundleOfferView::OnEnable() {
    if (listening)
        return;
    if (ButtonBehaviourUI* target = button.Get()) {
        listening = true;
        target->OnDelayedClick().Add(this, &BadgeBundleOfferView::HandleClick);
    }
}

void BadgeBundleOfferView::OnDisable() {
    if (!listening)
        return;
    listening = false;
    if (ButtonBehaviourUI* target = button.Get())
        target->OnDelayedClick().Remove(this, &BadgeBundleOfferView::HandleClick);
}
