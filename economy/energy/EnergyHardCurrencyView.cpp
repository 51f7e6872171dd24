/*
 * Shows the reward and price on the gem button and passes its delayed clicks on as the view's own
 * event. The parts are weak references checked at each use, so a missing one turns a setter into a
 * no-op and a text getter into an empty string.
 */
#include "economy/energy/EnergyHardCurrencyView.h"

#include "engine/scene/GameObject.h"

// Call before enabling: OnEnable subscribes to the button set at that moment, and OnDisable
// removes the token from the one set then.
void EnergyHardCurrencyView::SetParts(const Parts& value) {
    button = value.button;
    price = value.price;
    reward = value.reward;
}

void EnergyHardCurrencyView::Show() {
    GetGameObject()->SetActive(true);
}

void EnergyHardCurrencyView::Hide() {
    GetGameObject()->SetActive(false);
}

void EnergyHardCurrencyView::SetRewardText(int amount) {
    if (Engine::Text* text = reward.Get())
        text->SetText("+" + std::to_string(amount) + " <sprite name=\"Energy\">");
}

void EnergyHardCurrencyView::SetHardCurrencyText(int hardCurrency) {
    if (Engine::Text* text = price.Get())
        text->SetText("<sprite name=\"Hard\"> " + std::to_string(hardCurrency));
}

void EnergyHardCurrencyView::SetButtonInteraction(bool interactable) {
    if (ButtonBehaviourUI* b = button.Get())
        b->SetInteractable(interactable);
}

std::string EnergyHardCurrencyView::PriceText() const {
    return price.Get() != nullptr ? price.Get()->GetText() : std::string();
}

std::string EnergyHardCurrencyView::RewardText() const {
    return reward.Get() != nullptr ? reward.Get()->GetText() : std::string();
}

void EnergyHardCurrencyView::OnEnable() {
    if (ButtonBehaviourUI* b = button.Get())
        clickToken = b->OnDelayedClick().Add([this] { buttonClicked.Invoke(); });
}

void EnergyHardCurrencyView::OnDisable() {
    // Token 0 stands for no subscription, as when the button was missing on enable.
    if (ButtonBehaviourUI* b = button.Get(); b != nullptr && clickToken != 0)
        b->OnDelayedClick().Remove(clickToken);
    // Cleared so that a later disable does not remove an old token.
    clickToken = 0;
}
