/*
 * Puts the content and look of one bundle card into its scene parts. SetParts supplies those parts
 * and moves the click listener to the new buy button; the setters then write into whatever parts
 * are there. A null part is skipped, so a card can do without some of them. Payouts are addressed
 * by slot index, and a click on the buy button travels through HandleClick to the purchase event.
 */
#include "monetization/shop/bundles/BundleOfferView.h"

#include <initializer_list>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"

namespace {

void Write(Engine::Text* label, const std::string& text) {
    if (label != nullptr)
        label->SetText(text);
}

}  // namespace

void BundleProduct::SetIcon(const std::string& sprite) const {
    if (Engine::Image* image = icon.Get())
        image->SetSprite(sprite);
}

void BundleProduct::SetAmount(const std::string& text) const {
    Write(productAmount.Get(), text);
}

// The parts are switched one by one, so a missing icon, amount or glow does not keep the others
// from changing. SetIcon and SetAmount leave visibility alone: a hidden slot stays hidden until
// this is called with true.
void BundleProduct::SetShown(bool shown) const {
    for (Engine::Component* part :
         std::initializer_list<Engine::Component*>{icon.Get(), productAmount.Get(), glow.Get()}) {
        if (part != nullptr)
            part->GetGameObject()->SetActive(shown);
    }
}

void BundleProduct::SetGlow(const Engine::Color& color) const {
    if (Engine::Image* image = glow.Get())
        image->SetColor(color);
}

void BundleOfferView::SetParts(Parts value) {
    // Saved first because OnDisable clears the flag. OnDisable must run before `button` is
    // replaced, since it takes the handler off the button held there.
    const bool wasListening = listening;
    OnDisable();
    parts = std::move(value);
    button = parts.button;
    // A card that is already active may have had no button to listen to until now, so it is hooked
    // up here instead of waiting for the next enable.
    if (wasListening || IsActiveAndEnabled())
        OnEnable();
}

void BundleOfferView::OnEnable() {
    if (listening)
        return;
    if (ButtonBehaviourUI* target = button.Get()) {
        // Set only when a button was found, so enabling a card without one leaves the way open for
        // a later call to hook it up.
        listening = true;
        target->OnDelayedClick().Add(this, &BundleOfferView::HandleClick);
    }
}

void BundleOfferView::OnDisable() {
    if (!listening)
        return;
    listening = false;
    if (ButtonBehaviourUI* target = button.Get())
        target->OnDelayedClick().Remove(this, &BundleOfferView::HandleClick);
}

bool BundleOfferView::Interactable() const {
    ButtonBehaviourUI* target = button.Get();
    return target != nullptr && target->Interactable();
}

void BundleOfferView::SetInteractable(bool value) {
    if (ButtonBehaviourUI* target = button.Get())
        target->SetInteractable(value);
}

void BundleOfferView::SetOfferName(const std::string& text) {
    Write(parts.offerName, text);
}

void BundleOfferView::SetPriceText(const std::string& text) {
    Write(parts.priceText, text);
}

void BundleOfferView::SetGemAmount(const std::string& text) {
    Write(parts.gemAmount, text);
}

void BundleOfferView::SetTimeLeft(const std::string& text) {
    Write(parts.timeLeft, text);
}

void BundleOfferView::SetProduct(std::size_t index, const std::string& sprite,
                                 const std::string& amountText) {
    if (index >= parts.products.size())
        return;
    parts.products[index].SetIcon(sprite);
    parts.products[index].SetAmount(amountText);
}

void BundleOfferView::SetProductCount(std::size_t count) {
    // With three slots and a count of 2, indexes 0 and 1 are shown and 2 is hidden. A count of 5
    // shows all three, and 0 hides them all.
    for (std::size_t index = 0; index < parts.products.size(); ++index)
        parts.products[index].SetShown(index < count);
}

// Both looks write the same parts (glows, timer, background, pot pattern), so a reused card keeps
// nothing of the previous kind. A part added to one look has to be set in the other too.
void BundleOfferView::SetOneTime(bool oneTime) {
    if (oneTime)
        SetOneTimeBundle();
    else
        SetLimitedTimeBundle();
}

void BundleOfferView::SetOneTimeBundle() {
    for (const BundleProduct& product : parts.products)
        product.SetOneTime();
    if (parts.timerContainer != nullptr)
        parts.timerContainer->SetActive(false);
    if (parts.bundleBackground != nullptr)
        parts.bundleBackground->SetSprite(parts.oneTimeBackgroundTexture);
    if (parts.potPattern != nullptr)
        parts.potPattern->SetColor(parts.oneTimePotColor);
}

void BundleOfferView::SetLimitedTimeBundle() {
    for (const BundleProduct& product : parts.products)
        product.SetLimitedTime();
    if (parts.timerContainer != nullptr)
        parts.timerContainer->SetActive(true);
    if (parts.bundleBackground != nullptr)
        parts.bundleBackground->SetSprite(parts.limitedTimeBackgroundTexture);
    if (parts.potPattern != nullptr)
        parts.potPattern->SetColor(parts.limitedTimePotColor);
}

// Only switches a companion on. One shown earlier for another type stays visible unless
// CloseCompanions runs first, and when no entry matches nothing changes.
bool BundleOfferView::SetCompanion(CharacterType type) {
    for (const BundleCompanionEntry& companion : parts.companions) {
        if (companion.type == type) {
            companion.SetActive(true);
            return true;
        }
    }
    return false;
}

void BundleOfferView::CloseCompanions() {
    for (const BundleCompanionEntry& companion : parts.companions)
        companion.SetActive(false);
}
