/*
 * Fades a black image in and out by playing animation clips and copying their progress into the
 * image's alpha. A fade request starts a coroutine that waits for the clip, while LateUpdate sets
 * the alpha each frame; the coroutine then writes the exact end value and calls back. Awake has to
 * run before a fade, since it finds the components and gives the fade its runner.
 */
#include "common/shell/FadeToBlackSceneTransition.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/extensions/AnimationExtensions.h"

void FadeToBlackSceneTransition::Awake() {
    image = GetComponent<Engine::Image>();
    animation = GetComponent<Engine::Animation>();
    fade->SetRunner(this);
}

void FadeToBlackSceneTransition::OnDestroy() {
    fade->Dispose();
}

void FadeToBlackSceneTransition::SetBlackScreen(bool active) {
    showing = active;
    SetImageEnabled(true);
    SetAlpha(active ? 1.0f : 0.0f);
}

void FadeToBlackSceneTransition::FadeIn(std::function<void()> onFade) {
    if (!IsActiveAndEnabled()) {
        // Nobody waiting on a fade may be left hanging: the screen stays, the caller goes on.
        if (onFade)
            onFade();
        return;
    }
    // Changes when the fade is requested, not when it finishes.
    showing = true;
    fade->Start(FadeInRoutine(std::move(onFade)));
}

void FadeToBlackSceneTransition::FadeOut(float fadeOutDelay, std::function<void()> onFade) {
    if (!IsActiveAndEnabled()) {
        if (onFade)
            onFade();
        return;
    }
    showing = false;
    fade->Start(FadeOutRoutine(fadeOutDelay, std::move(onFade)));
}

Engine::Routine FadeToBlackSceneTransition::FadeInRoutine(std::function<void()> onFade) {
    SetImageEnabled(true);
    co_yield AnimationExtensions::PlayAndWait(animation.Get(), FADE_IN_CLIP);
    // LateUpdate writes nothing once the clip has stopped, so its last value may fall short of
    // full black; this settles it.
    SetAlpha(1.0f);
    if (onFade)
        onFade();
}

Engine::Routine FadeToBlackSceneTransition::FadeOutRoutine(float fadeOutDelay, std::function<void()> onFade) {
    // Real time, so the delay also passes while the time scale is 0.
    co_yield Engine::WaitForSecondsRealtime{fadeOutDelay};
    co_yield AnimationExtensions::PlayAndWait(animation.Get(), FADE_OUT_CLIP);
    SetAlpha(0.0f);
    SetImageEnabled(false);
    if (onFade)
        onFade();
}

void FadeToBlackSceneTransition::LateUpdate() {
    Engine::Animation* clips = animation.Get();
    if (clips == nullptr || !clips->IsPlaying())
        return;
    const std::string& clip = clips->CurrentClip();
    const float length = clips->ClipLength(clip).value_or(0.0f);
    // A clip of 0.5 seconds at 0.2 gives progress 0.4: alpha 0.4 fading in, 0.6 fading out. A
    // missing or zero length counts as finished, which also avoids dividing by zero.
    const float progress = length > 0 ? std::clamp(clips->Time() / length, 0.0f, 1.0f) : 1.0f;
    if (clip == FADE_IN_CLIP)
        SetAlpha(progress);
    else if (clip == FADE_OUT_CLIP)
        SetAlpha(1.0f - progress);
}

void FadeToBlackSceneTransition::LockFading() {
    StopAllCoroutines();
    if (Engine::Animation* clips = animation.Get())
        clips->Stop();
    // While disabled, FadeIn and FadeOut call back at once and leave the screen as it is.
    SetEnabled(false);
}

void FadeToBlackSceneTransition::UnlockFading() {
    SetEnabled(true);
}

void FadeToBlackSceneTransition::StopAll() {
    SetImageEnabled(false);
}

void FadeToBlackSceneTransition::SetAlpha(float alpha) {
    if (Engine::Image* black = image.Get()) {
        Engine::Color color = black->GetColor();
        color.a = alpha;
        black->SetColor(color);
    }
}

void FadeToBlackSceneTransition::SetImageEnabled(bool enabled) {
    if (Engine::Image* black = image.Get())
        black->SetEnabled(enabled);
}
