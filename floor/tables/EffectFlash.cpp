/*
 * Follows a particle effect by polling it on update and mirrors its playing state in the picture's
 * visibility.
 */
#include "floor/tables/EffectFlash.h"

void EffectFlash::SetParts(Engine::ParticleSystem* value, Engine::GameObject* shown) {
    effect = value;
    picture = shown;
    if (shown != nullptr)
        shown->SetActive(false);
}

void EffectFlash::Update() {
    Engine::GameObject* shown = picture.Get();
    if (shown == nullptr)
        return;
    // An effect that is gone counts as not playing, which hides the picture.
    const Engine::ParticleSystem* played = effect.Get();
    const bool playing = played != nullptr && played->IsPlaying();
    if (shown->ActiveSelf() != playing)
        shown->SetActive(playing);
}
