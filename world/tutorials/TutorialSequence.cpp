/*
 * Holds what the scripted tutorials share: speaking lines in order, moving the hand, delaying
 * calls and ending the script. The view is the only way out: narrator requests and completion go
 * through its events, and services are read from it at each use. An exit completes the step if
 * that has not happened yet, while an interruption does the same clean-up without completing it.
 */
#include "world/tutorials/TutorialSequence.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/data/CompositeFormatter.h"
#include "foundation/routines/Yielder.h"
#include "world/tutorials/TutorialServices.h"
#include "world/tutorials/TutorialView.h"

namespace {

const char* StepIdName(TutorialStepId id) {
    switch (id) {
        case TutorialStepId::BasicStage:
            return "BasicStage";
        case TutorialStepId::ColorMatch:
            return "ColorMatch";
        case TutorialStepId::ServeReady:
            return "ServeReady";
        case TutorialStepId::TableSize:
            return "TableSize";
        case TutorialStepId::SelectStage:
            return "SelectStage";
        case TutorialStepId::RestaurantLevel:
            return "RestaurantLevel";
        case TutorialStepId::Upgrades:
            return "Upgrades";
        case TutorialStepId::Invalid:
            break;
    }
    return "Invalid";
}

}  // namespace

void TutorialSequence::SetUpHand() {
    tutorialHand = GetGameObject()->GetComponentInChildren<TutorialHand>(true);
}

// A derived script calls this before its first ShowCompanion, because the line index is rewound
// here; otherwise a second run would go on from the line where the last one stopped.
void TutorialSequence::StartTutorial() {
    HideCompanion();
    HideTutorialHand();
    ResetTutorialHand();
    SendStartTutorialAnalytics();
    currentSpeechTermIndex = 0;
}

void TutorialSequence::CompleteTutorial() {
    // Set before the view raises its event, so a listener that calls ExitTutorial in response does
    // not complete the step twice.
    completed = true;
    SendCompletionTutorialAnalytics();
    if (view != nullptr)
        view->RaiseSequenceCompleted(*this);
}

void TutorialSequence::ExitTutorial() {
    if (!completed)
        CompleteTutorial();
    CancelDelayedCalls();
    HideCompanion();
    HideTutorialHand();
    ResetTutorialHand();
}

void TutorialSequence::InterruptTutorial() {
    CancelDelayedCalls();
    HideCompanion();
    HideTutorialHand();
    ResetTutorialHand();
}

const TutorialServices* TutorialSequence::Services() const {
    return view != nullptr ? view->Services() : nullptr;
}

IAnalyticsManager* TutorialSequence::AnalyticsManager() const {
    const TutorialServices* services = Services();
    return services != nullptr ? services->analytics : nullptr;
}

IMapModel* TutorialSequence::MapModel() const {
    const TutorialServices* services = Services();
    // Calling an empty std::function throws, so the getter is tested before it is used.
    return services != nullptr && services->mapModel ? services->mapModel() : nullptr;
}

void TutorialSequence::HideCompanion() {
    if (view != nullptr)
        view->HideCompanion();
}

bool TutorialSequence::TryGetNextSpeechSettings(TutorialSpeechSettings& speech) {
    const auto& lines = settings.SpeechSettings();
    if (currentSpeechTermIndex >= static_cast<int>(lines.size()))
        return false;
    speech = lines[static_cast<std::size_t>(currentSpeechTermIndex)];
    ++currentSpeechTermIndex;
    return true;
}

// When the lines have run out nothing is shown and the callback is dropped, so a script waiting
// for it does not advance. A clickable line without a callback is logged but still spoken.
void TutorialSequence::ShowCompanion(std::function<void()> callback) {
    TutorialSpeechSettings line;
    if (!TryGetNextSpeechSettings(line)) {
        Engine::Debug::LogError(
            Quorvane::CompositeFormatter::Format("Tutorial Sequence {0} does not have ", StepIdName(id)) +
            Quorvane::CompositeFormatter::Format("SpeechSettings with index: {0}", currentSpeechTermIndex));
        return;
    }
    if (!line.Clickable())
        callback = nullptr;
    else if (!callback)
        Engine::Debug::LogError("You should set an callback for " + line.SpeechTerm());
    if (view != nullptr)
        view->ShowCompanion(line.SpeechTerm(), std::move(callback));
}

void TutorialSequence::PlaceTutorialHandOverButton(Engine::Transform& buttonTransform, float topOffset) {
    // The offset follows the button's own axes, so it holds for a tilted button; the 0.01 against
    // its forward axis lifts the hand off the button's plane.
    const Engine::Vector3 offset = buttonTransform.Up() * topOffset - buttonTransform.Forward() * 0.01f;
    PlaceTutorialHandOverButton(buttonTransform.Position(), offset);
}

void TutorialSequence::PlaceTutorialHandOverButton(Engine::Vector3 position, Engine::Vector3 offset) {
    TutorialHand* hand = tutorialHand.Get();
    if (hand == nullptr)
        return;
    hand->PlacePointer(position + offset);
    // Clears the turn left by an earlier placement, so a caller that wants a rotated hand must
    // turn it after placing it.
    hand->ResetAdditionalRotation();
    hand->Show();
}

void TutorialSequence::HideTutorialHand() {
    if (TutorialHand* hand = tutorialHand.Get())
        hand->Hide();
}

void TutorialSequence::ResetTutorialHand() {
    if (TutorialHand* hand = tutorialHand.Get())
        hand->ResetAdditionalRotation();
}

void TutorialSequence::DelayCall(float seconds, std::function<void()> action) {
    // Finished calls are dropped first, so the list does not grow over a long script.
    std::erase_if(delayedCalls, [](const Engine::Coroutine& call) { return !call || !call->Alive(); });
    delayedCalls.push_back(StartCoroutine(Delayed(seconds, std::move(action))));
}

Engine::Routine TutorialSequence::Delayed(float seconds, std::function<void()> action) {
    co_yield Yielder::Wait(seconds);
    action();
}

void TutorialSequence::CancelDelayedCalls() {
    for (const Engine::Coroutine& call : delayedCalls) {
        if (call && call->Alive())
            StopCoroutine(call);
    }
    delayedCalls.clear();
}
