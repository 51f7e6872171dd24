/*
 * Colours a track segment by writing its material's saturation, 1 for full and 0 for grey, or by
 * playing a clip.
 */
#include "world/saga_map/SagaStageTrackView.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

// Both components are held weakly; until this has run, or when one is missing, the calls that need
// it do nothing.
void SagaStageTrackView::Awake() {
    animations = GetGameObject()->GetComponent<Engine::Animation>();
    trackRenderer = GetGameObject()->GetComponent<Engine::Renderer>();
}

void SagaStageTrackView::StaticSaturate() {
    SetSaturation(1);
}

void SagaStageTrackView::StaticDesaturate() {
    SetSaturation(0);
}

void SagaStageTrackView::SetSaturation(float value) {
    if (Engine::Renderer* renderer = trackRenderer.Get())
        renderer->GetMaterial().SetFloat(SATURATION, value);
}

void SagaStageTrackView::AnimatedSaturate() {
    if (Engine::Animation* animation = animations.Get())
        animation->Play(SATURATE_CLIP);
}
