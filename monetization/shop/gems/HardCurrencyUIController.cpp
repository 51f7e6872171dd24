/*
 * Connects the gem wallet, the counter, the popup and the shop through subscriptions made in the
 * constructor and undone in Dispose. Wallet events flow out to the views, while the counter's
 * clicks and the popup's confirmation flow back to the shop model. The views are held weakly, so
 * each handler that touches one looks it up first and does nothing when it is gone.
 */
#include "monetization/shop/gems/HardCurrencyUIController.h"

#include <algorithm>

#include "economy/wallets/CurrencyInfo.h"

HardCurrencyUIController::HardCurrencyUIController(IHardCurrencyWalletModel& wallet, HardCurrencyUIView& view,
                                                   InsufficientHardCurencyPopup* insufficientPopup,
                                                   UIParticles* rewardParticles, IShopModel& shopModel)
    : wallet(wallet),
      view(&view),
      insufficientPopup(insufficientPopup),
      rewardParticles(rewardParticles),
      shopModel(shopModel) {
    wallet.OnChange().Add(this, &HardCurrencyUIController::HandleChange);
    wallet.OnEarn().Add(this, &HardCurrencyUIController::HandleEarn);
    wallet.OnSpendFail().Add(this, &HardCurrencyUIController::HandleSpendFail);
    view.OnClick().Add(this, &HardCurrencyUIController::HandleClick);
    // The popup is optional; without it a refused payment shows nothing here.
    if (insufficientPopup != nullptr)
        insufficientPopup->OnConfirm().Add(this, &HardCurrencyUIController::HandleConfirm);
    // Draws the current balance at once instead of waiting for the first change.
    HandleChange(wallet.Current());
}

void HardCurrencyUIController::Dispose() {
    // The destructor calls Dispose too, so a second call must stop here before it touches the
    // wallet again.
    if (disposed)
        return;
    disposed = true;
    wallet.OnChange().Remove(this, &HardCurrencyUIController::HandleChange);
    wallet.OnEarn().Remove(this, &HardCurrencyUIController::HandleEarn);
    wallet.OnSpendFail().Remove(this, &HardCurrencyUIController::HandleSpendFail);
    if (HardCurrencyUIView* counter = view.Get())
        counter->OnClick().Remove(this, &HardCurrencyUIController::HandleClick);
    if (InsufficientHardCurencyPopup* popup = insufficientPopup.Get())
        popup->OnConfirm().Remove(this, &HardCurrencyUIController::HandleConfirm);
}

void HardCurrencyUIController::HandleChange(int finalValue) {
    if (HardCurrencyUIView* counter = view.Get())
        counter->SetText(CurrencyInfo(finalValue, CurrencyType::Hard, MapId::Invalid).ToFormattedString());
}

void HardCurrencyUIController::HandleEarn(CurrencyEarnedDelta<int> earned) {
    // An earn of 3 gems makes 3 particles, one of 50 makes 4.
    if (UIParticles* particles = rewardParticles.Get())
        particles->CreateAndPlay(std::min(earned.delta, MAXIMUM_PARTICLE_QUANTITY), earned.sourcePosition);
}

void HardCurrencyUIController::HandleSpendFail(int requiredGems) {
    if (InsufficientHardCurencyPopup* popup = insufficientPopup.Get())
        popup->Open(requiredGems);
}
