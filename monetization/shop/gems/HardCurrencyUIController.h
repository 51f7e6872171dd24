#pragma once

#include "economy/wallets/HardCurrencyUIView.h"
#include "economy/wallets/ICurrencyWalletEvents.h"
#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "monetization/IShopModel.h"
#include "monetization/shop/gems/InsufficientHardCurencyPopup.h"
#include "ui/kit/particles/UIParticles.h"

/// Drives the gem counter from the gem wallet: the label shows the balance, a visible earn flies a few
/// gems to the counter, a tap opens the shop and a refused gem payment opens the popup about missing
/// gems, whose confirmation leads to the shop.
class HardCurrencyUIController final : public IDisposable {
public:
    /// At most this many gems fly for one earn.
    static constexpr int MAXIMUM_PARTICLE_QUANTITY = 4;

    /// The wallet and the shop must outlive the controller; the views may go with their scenes.
    HardCurrencyUIController(IHardCurrencyWalletModel& wallet, HardCurrencyUIView& view,
                             InsufficientHardCurencyPopup* insufficientPopup, UIParticles* rewardParticles,
                             IShopModel& shopModel);
    ~HardCurrencyUIController() override { Dispose(); }
    HardCurrencyUIController(const HardCurrencyUIController&) = delete;
    HardCurrencyUIController& operator=(const HardCurrencyUIController&) = delete;

    void Dispose() override;

private:
    void HandleChange(int finalValue);
    void HandleEarn(CurrencyEarnedDelta<int> earned);
    void HandleSpendFail(int requiredGems);
    void HandleClick() { shopModel.Open(); }
    void HandleConfirm() { shopModel.OpenByInsufficientHCPopup(); }

    IHardCurrencyWalletModel& wallet;
    Engine::Weak<HardCurrencyUIView> view;
    Engine::Weak<InsufficientHardCurencyPopup> insufficientPopup;
    Engine::Weak<UIParticles> rewardParticles;
    IShopModel& shopModel;
    bool disposed = false;
};
