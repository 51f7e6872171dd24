#include "economy/wallets/CurrencyParticles.h"

#include "app/audio/ISoundEffectsModel.h"

Engine::Transform* CurrencyParticles::Destination() {
    Engine::Transform* cached = UIParticles::Destination();
    if (cached == nullptr) {
        cached = LookUp();
        SetDestination(cached);
    }
    Engine::GameObject* shine = ShineOnDie();
    if (cached != nullptr && shine != nullptr) {
        shine->GetTransform()->SetPosition(cached->Position());
        shine->SetActive(false);
    }
    return cached;
}

void CurrencyParticles::PlaySoundOnParticleDestroy() {
    if (sfx != nullptr)
        sfx->PlayCurrencyParticle();
}
