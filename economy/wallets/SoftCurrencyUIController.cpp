/*
 * Keeps one coin wallet bound to the counter and the reward particles. Switching wallets drops the
 * old handlers, adds new ones and refreshes the label. View and particles are held weakly, so
 * events arriving after they are gone do nothing.
 */
#include "economy/wallets/SoftCurrencyUIController.h"

#include <algorithm>

#include "economy/wallets/CurrencyInfo.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"

SoftCurrencyUIController::SoftCurrencyUIController(MapId mapId, ISoftCurrencyWalletProvider& provider,
                                                   SoftCurrencyUIView& view, UIParticles* rewardParticles)
    : provider(provider), view(&view), rewardParticles(rewardParticles), mapId(mapId) {
    ChangeActiveWallet(mapId);
}

void SoftCurrencyUIController::ChangeActiveWallet(MapId id) {
    // Set before HandleChange runs below, which formats the label for this map.
    mapId = id;
    Dispose();
    activeModel = &provider.GetSoftCurrencyWallet(id);
    activeModel->OnChange().Add(this, &SoftCurrencyUIController::HandleChange);
    activeModel->OnEarn().Add(this, &SoftCurrencyUIController::HandleEarn);
    // The event reports later changes only, so the present balance is pushed by hand.
    HandleChange(activeModel->Current());
}

void SoftCurrencyUIController::Dispose() {
    // Makes a second call harmless, as when the destructor follows an explicit Dispose.
    if (activeModel == nullptr)
        return;
    activeModel->OnChange().Remove(this, &SoftCurrencyUIController::HandleChange);
    activeModel->OnEarn().Remove(this, &SoftCurrencyUIController::HandleEarn);
    activeModel = nullptr;
}

void SoftCurrencyUIController::HandleChange(int finalValue) {
    if (SoftCurrencyUIView* counter = view.Get())
        counter->SetText(CurrencyInfo(finalValue, CurrencyType::Soft, mapId).ToFormattedString());
}

void SoftCurrencyUIController::HandleEarn(CurrencyEarnedDelta<int> earned) {
    // An earn of 3 flies 3 coins, one of 50 flies 4.
    if (UIParticles* particles = rewardParticles.Get())
        particles->CreateAndPlay(std::min(earned.delta, MAXIMUM_PARTICLE_QUANTITY), earned.sourcePosition);
}
