#include "economy/wallets/SoftCurrencyParticles.h"

#include "engine/scene/GameObject.h"

Engine::Transform* SoftCurrencyParticles::LookUp() {
    Engine::Transform* counter = CurrencyParticles::LookUp();
    if (counter != nullptr && counter->GetGameObject()->ActiveInHierarchy())
        return counter;
    return stagePivot ? stagePivot() : nullptr;
}
