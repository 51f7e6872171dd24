/*
 * Shows one of two layouts with the text that suits the reason for opening, and brings the popup
 * to the front with its enter clip. The four named openers each pass a layout and a term to
 * ShowLayout, which applies both and then calls Open. Parts are held weakly, and one that is
 * missing is skipped.
 */
#include "economy/energy/EnergyUIPopup.h"

#include "foundation/extensions/AnimatorExtensions.h"

void EnergyUIPopup::SetParts(const Parts& value) {
    animator = value.animator;
    noEnergyCanvas = value.noEnergyCanvas;
    getEnergyCanvas = value.getEnergyCanvas;
    noEnergyDescription = value.noEnergyDescription;
    getEnergyDescription = value.getEnergyDescription;
    rewardAd = value.rewardAd;
    hardCurrency = value.hardCurrency;
}

void EnergyUIPopup::Awake() {
    CloseableUI::Awake();
    GetTransform()->SetAsLastSibling();
}

// Switches both layouts each time, so the one left from an earlier opening does not stay visible.
// The term is set before Open, so a closed popup does not appear with its previous text.
void EnergyUIPopup::ShowLayout(bool noEnergy, const char* term) {
    if (Engine::GameObject* layout = noEnergyCanvas.Get())
        layout->SetActive(noEnergy);
    if (Engine::GameObject* layout = getEnergyCanvas.Get())
        layout->SetActive(!noEnergy);
    if (TextLocalizer* description = (noEnergy ? noEnergyDescription : getEnergyDescription).Get())
        description->SetTerm(term);
    Open();
}

void EnergyUIPopup::OpenMaxDailyAds() {
    ShowLayout(true, NO_ADS_TERM);
}

void EnergyUIPopup::OpenMaxEnergy() {
    ShowLayout(false, ENERGY_FULL_TERM);
}

void EnergyUIPopup::OpenNoEnergy() {
    ShowLayout(true, NO_ENERGY_AD_TERM);
}

void EnergyUIPopup::OpenGetEnergy() {
    ShowLayout(false, GET_ENERGY_AD_TERM);
}

void EnergyUIPopup::Open() {
    // Repeated here although Awake does it, as siblings added since then would otherwise come
    // after the popup.
    GetTransform()->SetAsLastSibling();
    GetGameObject()->SetActive(true);
    if (Engine::Animator* enter = animator.Get())
        StartCoroutine(AnimatorExtensions::PlayAndDisable(enter, ENTER_STATE));
}

void EnergyUIPopup::ShowRewardAd() {
    if (EnergyRewardAdView* view = rewardAd.Get())
        view->Show();
}

void EnergyUIPopup::HideRewardAd() {
    if (EnergyRewardAdView* view = rewardAd.Get())
        view->Hide();
}

void EnergyUIPopup::ShowHardCurrency() {
    if (EnergyHardCurrencyView* view = hardCurrency.Get())
        view->Show();
}

void EnergyUIPopup::HideHardCurrency() {
    if (EnergyHardCurrencyView* view = hardCurrency.Get())
        view->Hide();
}

void EnergyUIPopup::SetRewardAdButtonMaxDailyAdsBackground(bool wasMaxDailyAdsWatched) {
    if (EnergyRewardAdView* view = rewardAd.Get())
        view->SetMaxDailyAdsBackground(wasMaxDailyAdsWatched);
}

bool EnergyUIPopup::NoEnergyLayoutShown() const {
    const Engine::GameObject* layout = noEnergyCanvas.Get();
    return layout != nullptr && layout->ActiveSelf();
}

// With the no-energy layout hidden or gone, this reads the get-energy description; a missing
// description gives an empty string.
std::string EnergyUIPopup::DescriptionTerm() const {
    const TextLocalizer* description =
        (NoEnergyLayoutShown() ? noEnergyDescription : getEnergyDescription).Get();
    return description != nullptr ? description->Term() : std::string();
}
