/*
 * Poses an animation on its first frame, or plays it and polls once a frame until it stops. Both
 * waiting overloads share one routine, where an empty clip selects the default one.
 */
#include "foundation/extensions/AnimationExtensions.h"

#include <optional>

#include "foundation/extensions/EngineObjectGuard.h"

namespace {

Engine::Routine PlayAndWaitRoutine(Engine::Weak<Engine::Animation> handle, std::optional<std::string> clip) {
    {
        Engine::Animation& animation = EngineObjectGuard::Require(handle, "Animation");
        if (clip) {
            animation.Play(*clip);
        } else {
            animation.Play();
        }
    }
    // The handle is resolved again on each pass because the object may be destroyed between
    // frames, so no reference is kept across a yield.
    while (EngineObjectGuard::Require(handle, "Animation").IsPlaying())
        co_yield nullptr;
}

}  // namespace

void AnimationExtensions::ResetToFirstFrame(Engine::Animation& animation) {
    animation.Rewind();
    animation.Play();
    // Sampling has to come between Play and Stop, so that the pose is applied while the animation
    // is playing.
    animation.Sample();
    animation.Stop();
}

void AnimationExtensions::ResetToFirstFrame(Engine::Animation& animation, const std::string& clip) {
    animation.Rewind(clip);
    animation.Play(clip);
    animation.Sample();
    animation.Stop();
}

Engine::Routine AnimationExtensions::PlayAndWait(Engine::Animation* animation) {
    return PlayAndWaitRoutine(animation, std::nullopt);
}

Engine::Routine AnimationExtensions::PlayAndWait(Engine::Animation* animation, std::string clip) {
    return PlayAndWaitRoutine(animation, std::move(clip));
}
