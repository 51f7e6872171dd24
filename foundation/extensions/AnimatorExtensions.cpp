/*
 * Plays animator states as routines that wait out the clip, optionally disabling the animator
 * afterwards. The public overloads pack their arguments into one request, and the disabling
 * routine runs the waiting routine as a nested step. The animator is held by weak handle and
 * resolved again after waits, since it may be gone by then.
 */
#include "foundation/extensions/AnimatorExtensions.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "foundation/extensions/EngineObjectGuard.h"
#include "foundation/routines/Yielder.h"

namespace {

struct PlayRequest {
    std::string state;
    std::optional<int> layer;  // empty: the name-only form, the animator picks the layer
    float normalizedTime = 0;
};

Engine::Routine PlayAndWaitRoutine(Engine::Weak<Engine::Animator> handle, PlayRequest request) {
    {
        Engine::Animator& animator = EngineObjectGuard::Require(handle, "Animator");
        // Enabling comes before Play because an earlier PlayAndDisable may have left the animator
        // off.
        animator.SetEnabled(true);
        if (request.layer) {
            animator.Play(request.state, *request.layer, request.normalizedTime);
        } else {
            animator.Play(request.state);
        }
    }
    // The clip length is read a frame after Play, not in the same step, so the animator can enter
    // the requested state first.
    co_yield nullptr;
    const float duration =
        AnimatorExtensions::GetClipDuration(EngineObjectGuard::Require(handle, "Animator"), 0);
    // The length is read once: a 1.5 second clip gives one frame, 1.5 seconds, then one more
    // frame. With no clip the duration is 0 and the routine still finishes.
    co_yield Yielder::Wait(duration);
    co_yield nullptr;
}

Engine::Routine PlayAndDisableRoutine(Engine::Weak<Engine::Animator> handle, PlayRequest request) {
    // Control returns here only after the nested routine ends, so the animator stays enabled
    // throughout the wait.
    co_yield PlayAndWaitRoutine(handle, request);
    EngineObjectGuard::Require(handle, "Animator").SetEnabled(false);
}

}  // namespace

Engine::Routine AnimatorExtensions::PlayAndWait(Engine::Animator* animator, std::string stateName) {
    return PlayAndWaitRoutine(animator, {std::move(stateName), std::nullopt, 0});
}

Engine::Routine AnimatorExtensions::PlayAndWait(Engine::Animator* animator, std::string stateName, int layer,
                                                float normalizedTime) {
    // Passing layer 0 here still uses the three-argument Play, unlike the empty layer of the
    // name-only overload.
    return PlayAndWaitRoutine(animator, {std::move(stateName), layer, normalizedTime});
}

Engine::Routine AnimatorExtensions::PlayAndDisable(Engine::Animator* animator, std::string stateName) {
    return PlayAndDisableRoutine(animator, {std::move(stateName), std::nullopt, 0});
}

Engine::Routine AnimatorExtensions::PlayAndDisable(Engine::Animator* animator, std::string stateName,
                                                   int layer, float normalizedTime) {
    return PlayAndDisableRoutine(animator, {std::move(stateName), layer, normalizedTime});
}

float AnimatorExtensions::GetClipDuration(const Engine::Animator& animator, int layerIndex) {
    if (auto length = animator.CurrentClipLength(layerIndex))
        return *length;
    const auto* owner = animator.GetGameObject();
    // An animator without an owner object logs the message with an empty name.
    Engine::Debug::LogError("Animator is not playing! " + (owner ? owner->Name() : std::string()));
    return 0;
}
