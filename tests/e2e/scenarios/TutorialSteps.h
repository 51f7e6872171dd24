#pragma once

#include <string>

#include "app/session/GameSession.h"
#include "world/companion/ICompanionModel.h"
#include "world/tutorials/TutorialModel.h"
#include "world/tutorials/TutorialView.h"

/// What the tutorial scenarios do to the running session's tutorials.
namespace TutorialSteps {

/// Marks the saved step open again, so that its trigger starts it; whether the session has the steps.
inline bool Reopen(const std::string& step) {
    auto* tutorials = dynamic_cast<TutorialModel*>(GameSession::Current()->TutorialModel());
    if (tutorials == nullptr)
        return false;
    for (TutorialStepData& saved : tutorials->Data().Steps()) {
        if (saved.Step == step)
            saved.Completed = false;
    }
    return true;
}

/// The session's sequence playing the step.
template <class T>
T& Sequence(TutorialStepId id) {
    TutorialSequence* sequence = nullptr;
    GameSession::Current()->TutorialView()->TryGetTutorialSequence(id, sequence);
    return *dynamic_cast<T*>(sequence);
}

/// Types the narrator's line out and taps its input block, as the player's tap after the text does.
inline void TapNarrator() {
    ICompanionModel& narrator = *GameSession::Current()->CompanionModel();
    narrator.CompleteTyping();
    narrator.TouchBlockedScreen();
}

}  // namespace TutorialSteps
