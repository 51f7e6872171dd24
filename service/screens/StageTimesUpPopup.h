#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "ui/kit/IDisplayable.h"

/// The popup a time-limited stage shows when its time runs out: it plays its clip once and reports the
/// clip's end. It is no screen of the stack: the back key does not close it.
class StageTimesUpPopup final : public CoroutineRunnerBehaviour, public IDisplayable {
public:
    static constexpr const char* DISPLAY_CLIP = "StageTimesUpPopup@Display";

    /// Raised when the clip has played to its end.
    Engine::Event<>& OnAnimationFinished() { return animationFinished; }

    /// Activates the popup and plays the clip, then raises OnAnimationFinished.
    void Show() override;
    /// Deactivates the popup.
    void Hide() override;

    /// Template data: the animation holding the clip.
    void SetAnimation(Engine::Animation* value) { animation = value; }

private:
    Engine::Routine DisplayRoutine();

    Engine::Event<> animationFinished;
    Engine::Weak<Engine::Animation> animation;
};
