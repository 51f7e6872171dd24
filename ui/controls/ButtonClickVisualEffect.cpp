/*
 * Runs one pooled click effect from showing to return. Play ends by deactivating the object, and
 * OnDisable then schedules Despawn for a frame later, so an effect hidden in some other way goes
 * back as well.
 */
#include "ui/controls/ButtonClickVisualEffect.h"

#include "engine/scene/GameObject.h"
#include "foundation/extensions/SceneComponentExtensions.h"
#include "foundation/routines/CoroutineRunner.h"
#include "ui/kit/session/UISessionServices.h"

void ButtonClickVisualEffect::Awake() {
    if (!anim)
        anim = GetComponent<Engine::Animation>();
}

Engine::Routine ButtonClickVisualEffect::Play(Engine::Transform* parent) {
    Engine::Transform* t = GetTransform();
    t->SetParent(parent, false);
    t->SetLocalPosition(Engine::Vector3::Zero());
    GetGameObject()->SetActive(true);
    // The effect or its animation can be destroyed while the routine waits, so both are held
    // weakly: a lost animation ends the loop, and a lost effect skips the final hide.
    const Engine::Weak<ButtonClickVisualEffect> self = this;
    Engine::Weak<Engine::Animation> animation = anim;
    if (Engine::Animation* a = animation.Get())
        a->Play();
    while (animation && animation->IsPlaying())
        co_yield nullptr;
    if (self)
        GetGameObject()->SetActive(false);
}

void ButtonClickVisualEffect::OnDisable() {
    Engine::Weak<ButtonClickVisualEffect> self = this;
    // Captures the weak handle, because the effect may be gone when the delayed call runs.
    auto despawn = [self] {
        if (ButtonClickVisualEffect* effect = self.Get())
            effect->Despawn();
    };
    IUISessionServices* services = UISessionServices::Current();
    ICoroutineRunner* host = services ? services->RoutineHost() : nullptr;
    // Without a session or its routine host, the shared runner does the one-frame wait.
    if (host == nullptr) {
        CoroutineRunner::DelayCallByFrames(1, despawn);
        return;
    }
    host->StartCoroutine(SceneComponentExtensions::DelayedFramesRunner(1, despawn));
}
