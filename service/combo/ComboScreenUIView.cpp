/*
 * Carries out the overlay's commands on its own game object, a clip animation and a camera shake,
 * the last two held weakly.
 */
#include "service/combo/ComboScreenUIView.h"

#include "common/camera/ICameraShake.h"
#include "engine/scene/GameObject.h"

void ComboScreenUIView::SetReferences(Engine::Animation* animationValue, Engine::Component* shakeValue) {
    animation = animationValue;
    shake = shakeValue;
}

void ComboScreenUIView::Activate() {
    GetGameObject()->SetActive(true);
}

void ComboScreenUIView::Deactivate() {
    GetGameObject()->SetActive(false);
}

void ComboScreenUIView::PlayFadeIn() {
    Play(FADE_IN);
}

void ComboScreenUIView::PlayFadeOut() {
    Play(FADE_OUT);
}

void ComboScreenUIView::Play(const char* clip) {
    if (Engine::Animation* target = animation.Get())
        target->Play(clip);
}

void ComboScreenUIView::PlayShake() {
    // The cast gives null both for a component that is gone and for one that is no ICameraShake;
    // either way the shake is skipped.
    if (auto* camera = dynamic_cast<ICameraShake*>(shake.Get()))
        camera->Shake(SHAKE_PRESET);
}
