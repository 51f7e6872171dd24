/*
 * Finds and keeps the point where reward icons land, places the hidden shine there, and handles
 * the landing sound and the shine's tint.
 */
#include "economy/wallets/CurrencyParticles.h"

#include "common/audio/ISoundEffectsModel.h"
#include "engine/ui/Image.h"

Engine::Transform* CurrencyParticles::Destination() {
    // The qualified call reads the base's stored point; an unqualified one would enter this
    // override again without end.
    Engine::Transform* cached = UIParticles::Destination();
    if (cached == nullptr) {
        cached = LookUp();
        // A failed lookup stores null, so the next call tries again.
        SetDestination(cached);
    }
    Engine::GameObject* shine = ShineOnDie();
    if (cached != nullptr && shine != nullptr) {
        // Done on every call, cached or not, so the shine follows a point that has moved.
        shine->GetTransform()->SetPosition(cached->Position());
        shine->SetActive(false);
    }
    return cached;
}

void CurrencyParticles::PlaySoundOnParticleDestroy() {
    if (sfx != nullptr)
        sfx->PlayCurrencyParticle();
}

void CurrencyParticles::TintShine(const Engine::Color& color) {
    Engine::GameObject* shine = ShineOnDie();
    if (shine == nullptr)
        return;
    for (Engine::Image* image : shine->GetComponentsInChildren<Engine::Image>(true))
        image->SetColor(color);
}
