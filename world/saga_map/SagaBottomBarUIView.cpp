/*
 * Plays slide clips on the Animation found on its own object in Awake; without that component,
 * Play does nothing.
 */
#include "world/saga_map/SagaBottomBarUIView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

void SagaBottomBarUIView::Awake() {
    slideAnimation = GetGameObject()->GetComponent<Engine::Animation>();
}

void SagaBottomBarUIView::Play(const char* clip) {
    if (Engine::Animation* animation = slideAnimation.Get())
        animation->Play(clip);
}

void SagaBottomBarUIView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}
