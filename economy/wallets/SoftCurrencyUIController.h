#pragma once

#include "economy/wallets/ICurrencyWalletEvents.h"
#include "economy/wallets/ISoftCurrencyWalletProvider.h"
#include "economy/wallets/SoftCurrencyUIView.h"
#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "ui/kit/particles/UIParticles.h"

/// Drives the coin counter from one map's coin wallet: the label shows the balance, a visible earn flies
/// a few coins to the counter.
class SoftCurrencyUIController final : public IDisposable {
public:
    /// At most this many coins fly for one earn.
    static constexpr int MAXIMUM_PARTICLE_QUANTITY = 4;

    /// The provider must outlive the controller; the view and the particles may go with their scenes.
    SoftCurrencyUIController(MapId mapId, ISoftCurrencyWalletProvider& provider, SoftCurrencyUIView& view,
                             UIParticles* rewardParticles);
    ~SoftCurrencyUIController() override { Dispose(); }
    SoftCurrencyUIController(const SoftCurrencyUIController&) = delete;
    SoftCurrencyUIController& operator=(const SoftCurrencyUIController&) = delete;

    /// Follows the coin wallet of the map (made if missing) and shows its balance.
    void ChangeActiveWallet(MapId mapId);
    void Dispose() override;

private:
    void HandleChange(int finalValue);
    void HandleEarn(CurrencyEarnedDelta<int> earned);

    ISoftCurrencyWalletProvider& provider;
    Engine::Weak<SoftCurrencyUIView> view;
    Engine::Weak<UIParticles> rewardParticles;
    MapId mapId;
    ISoftCurrencyWalletModel* activeModel = nullptr;
};
