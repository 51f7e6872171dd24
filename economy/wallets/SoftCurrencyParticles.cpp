/*
 * Chooses where flying coins land and tints their shine from the currency table. The landing point
 * is the counter or, failing that, the stage's; the tint is set at creation and again on each
 * context change.
 */
#include "economy/wallets/SoftCurrencyParticles.h"

#include "common/context/IGameContextProvider.h"
#include "economy/wallets/CurrencyDatabase.h"
#include "engine/scene/GameObject.h"

Engine::Transform* SoftCurrencyParticles::LookUp() {
    Engine::Transform* counter = CurrencyParticles::LookUp();
    // A counter that exists but is hidden is passed over too.
    if (counter != nullptr && counter->GetGameObject()->ActiveInHierarchy())
        return counter;
    return stagePivot ? stagePivot() : nullptr;
}

void SoftCurrencyParticles::Awake() {
    CurrencyParticles::Awake();
    UpdateSprite();
}

void SoftCurrencyParticles::SetGameContextProvider(IGameContextProvider* provider) {
    if (provider != nullptr) {
        // The handler is never removed, so it must not hold a bare `this`.
        Engine::Weak<SoftCurrencyParticles> self = this;
        provider->OnGameContextChange().Add([self] {
            if (SoftCurrencyParticles* particles = self.Get())
                particles->UpdateSprite();
        });
    }
    UpdateSprite();
}

void SoftCurrencyParticles::UpdateSprite() {
    // Every feature uses the coins of the first restaurant.
    if (const CurrencyDatabase* currencies = CurrencyDatabase::Instance())
        TintShine(currencies->Get(MapId::Restaurant1, CurrencyType::Soft).GlowColor());
}
