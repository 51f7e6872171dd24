/*
 * Keeps a star's look as two flags without touching any image. The animated fill sets the flags
 * before raising the sound event, so listeners already see a filled star.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"

/// A star icon with empty and full faces and a fill animation.
class AnimatedGoalIconUI : public Engine::Behaviour {
public:
    Engine::Event<>& OnPlayGoalSound() { return playGoalSound; }
    void Fill() { empty = false; hidden = false; }
    void Clear() { empty = true; hidden = false; }
    // Leaves the empty flag alone, so a cleared star still reports empty while hidden.
    void Hide() { hidden = true; }
    bool IsEmpty() const { return empty; }
    bool IsHidden() const { return hidden; }
    void AnimatedFill() { Fill(); playGoalSound.Invoke(); }
    Engine::Routine AnimateAndWaitFill() {
        AnimatedFill();
        co_return;
    }

private:
    Engine::Event<> playGoalSound;
    bool empty = true;
    bool hidden = true;
};
