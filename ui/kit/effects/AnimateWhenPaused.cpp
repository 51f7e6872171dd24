/*
 * Keeps its own clock from the real time since startup and poses the animation by setting its time
 * and sampling it. PlayAnimation rewinds the clock and raises isAnimating; Update then samples the
 * current position before adding the frame's time, so the clip's very first pose is shown. Without
 * an intro clip neither does anything.
 */
#include "ui/kit/effects/AnimateWhenPaused.h"

#include "engine/scene/GameObject.h"

#include "engine/core/Time.h"

void AnimateWhenPaused::Awake() {
    currentTime = previousTime = Engine::Time::realtimeSinceStartup();
    animationObject = GetComponent<Engine::Animation>();
}

void AnimateWhenPaused::OnEnable() {
    if (playOnEnabled)
        PlayAnimation();
}

void AnimateWhenPaused::PlayAnimation() {
    if (!introAnimation)
        return;
    animationTime = 0;
    // Restarts the time reference, so that the seconds spent idle before playing do not count as
    // the first frame's delta.
    currentTime = previousTime = Engine::Time::realtimeSinceStartup();
    isAnimating = true;
    if (Engine::Animation* animation = animationObject.Get())
        animation->Play(introAnimation->name);
}

void AnimateWhenPaused::Sample(float time) {
    if (Engine::Animation* animation = animationObject.Get()) {
        animation->SetTime(time);
        animation->Sample();
    }
}

void AnimateWhenPaused::Update() {
    if (!introAnimation || !isAnimating)
        return;
    const float now = Engine::Time::realtimeSinceStartup();
    deltaTime = now - previousTime;
    previousTime = currentTime = now;
    Sample(animationTime);
    animationTime += deltaTime;
    // The clip-list component's own clip sets the length; the intro clip stands in when it has none.
    Engine::Animation* animation = animationObject.Get();
    const float length = (animation ? animation->ClipLength(animation->DefaultClip()) : std::nullopt)
                             .value_or(introAnimation->length);
    if (animationTime < length)
        return;
    if (loopAnimation) {
        // The overshoot is dropped: with a length of 1, reaching 1.02 resumes at 0, not at 0.02.
        animationTime = 0;
    } else {
        // The last sample was taken before the clock advanced and may fall short of the end, so
        // the final pose is set explicitly.
        Sample(length);
        isAnimating = false;
    }
}
