/*
 * Shows what the popup's controller tells it and reports back through two events, one for a tap on
 * the purchase button and one for the end of the opening. The button's click is subscribed only
 * while the popup is enabled. Setters skip a part that is null, so a template may leave widgets
 * out.
 */
#include "economy/upgrades/UpgradePurchasePopup.h"

#include "engine/scene/GameObject.h"
#include "foundation/data/LocalizedText.h"
#include "foundation/extensions/AnimatorExtensions.h"

namespace {

// Without a sprite the image keeps the one it already shows.
void SetSprite(Engine::Image* image, const std::optional<std::string>& sprite) {
    if (image != nullptr && sprite)
        image->SetSprite(*sprite);
}

// A term with no translation is shown as it is, so the text never goes blank for it.
std::string Translated(const std::string& term) {
    return Quorvane::LocalizedTextDetail::TranslateForDisplay(term).value_or(term);
}

}  // namespace

void UpgradePurchasePopup::OnEnable() {
    CoroutineRunnerOn<CloseableUI>::OnEnable();
    if (parts.purchaseButton != nullptr)
        purchaseToken = parts.purchaseButton->OnButtonClicked().Add([this] { upgradeClick.Invoke(); });
}

// Undoes OnEnable in reverse order, so the base class is still enabled while the click is removed.
void UpgradePurchasePopup::OnDisable() {
    if (parts.purchaseButton != nullptr)
        parts.purchaseButton->OnButtonClicked().Remove(purchaseToken);
    purchaseToken = 0;
    CoroutineRunnerOn<CloseableUI>::OnDisable();
}

// Switching the object on comes first, because OnEnable must have run before the coroutine starts.
// As last sibling the popup draws over the rest of the screen.
void UpgradePurchasePopup::Open() {
    GetGameObject()->SetActive(true);
    GetTransform()->SetAsLastSibling();
    StartCoroutine(PlayEnter());
}

// Without an animator there is nothing to wait for, and the completion is raised straight away.
Engine::Routine UpgradePurchasePopup::PlayEnter() {
    if (parts.animator != nullptr)
        co_yield AnimatorExtensions::PlayAndDisable(parts.animator, "Enter");
    openComplete.Invoke();
}

void UpgradePurchasePopup::SetButtonEnable(bool enabled) {
    if (parts.purchaseButton != nullptr)
        parts.purchaseButton->SetActive(enabled);
}

void UpgradePurchasePopup::SetButtonText(const std::string& text) {
    if (parts.purchaseButton != nullptr)
        parts.purchaseButton->SetText(text);
}

// Any currency other than Hard gets the coin face.
void UpgradePurchasePopup::SetButtonCurrency(CurrencyType currency) {
    const std::string& face = currency == CurrencyType::Hard ? parts.gemFace : parts.coinFace;
    if (parts.purchaseButton != nullptr && !face.empty())
        parts.purchaseButton->SetFace(face);
}

void UpgradePurchasePopup::SetIcons(const IUpgradableEntityInfo& upgrade) {
    SetSprite(parts.currentItem, upgrade.Icon());
    SetSprite(parts.upgradedItem, upgrade.NextIcon());
}

void UpgradePurchasePopup::SetUpgradeButtonInteractable(bool interactable) {
    if (parts.purchaseButton != nullptr)
        parts.purchaseButton->SetInteractable(interactable);
}

void UpgradePurchasePopup::SetInfoText(const std::string& text) {
    if (parts.infoText != nullptr)
        parts.infoText->SetText(text);
}

// Both values are shares of the highest level, the reached one first.
void UpgradePurchasePopup::SetFill(float current, float upgrade) {
    if (parts.fillground != nullptr)
        parts.fillground->SetProgression(current, upgrade);
}

void UpgradePurchasePopup::SetTitleTerm(const std::string& term) {
    if (parts.title != nullptr)
        parts.title->SetText(Translated(term));
}

void UpgradePurchasePopup::SetDescriptionTerm(const std::string& term) {
    if (parts.description != nullptr)
        parts.description->SetText(Translated(term));
}
