/*
 * Carries events between the steps model, the view's sequences and the narrator. A start event
 * from the model selects the sequence by step id, hands it its settings and runs it; its
 * completion returns to the model as a recorded step, while an interruption only abandons it. The
 * last sequence started is kept as a plain pointer, even after it has completed, and belongs to
 * the view.
 */
#include "world/tutorials/TutorialController.h"

#include "engine/core/Debug.h"
#include "foundation/data/CompositeFormatter.h"
#include "world/tutorials/TutorialSequence.h"

TutorialController::TutorialController(ITutorialModel& model, TutorialView& view)
    : model(model), view(&view) {
    model.OnTutorialStarted().Add(this, &TutorialController::HandleTutorialSequenceStarted);
    model.OnTutorialEnded().Add(this, &TutorialController::HandleTutorialSequenceExited);
    model.OnTutorialInterrupted().Add(this, &TutorialController::HandleTutorialSequenceInterrupted);
    // Inside this body the name means the reference parameter, not the weak member.
    view.OnCompleteSequence().Add(this, &TutorialController::HandleTutorialSequenceCompleted);
    view.OnShowCompanion().Add(this, &TutorialController::HandleShowCompanion);
    view.OnHideCompanion().Add(this, &TutorialController::HandleHideCompanion);
}

TutorialController::~TutorialController() {
    Dispose();
}

void TutorialController::Initialize(ICompanionModel& narrator) {
    companion = &narrator;
}

void TutorialController::Dispose() {
    // The destructor calls this again after an explicit Dispose, when the model may already be
    // gone; the flag keeps the second call from touching it.
    if (disposed)
        return;
    disposed = true;
    model.OnTutorialStarted().Remove(this, &TutorialController::HandleTutorialSequenceStarted);
    model.OnTutorialEnded().Remove(this, &TutorialController::HandleTutorialSequenceExited);
    model.OnTutorialInterrupted().Remove(this, &TutorialController::HandleTutorialSequenceInterrupted);
    // The view goes with the session's scene objects, which may be gone first.
    if (TutorialView* sequences = view.Get()) {
        sequences->OnCompleteSequence().Remove(this, &TutorialController::HandleTutorialSequenceCompleted);
        sequences->OnShowCompanion().Remove(this, &TutorialController::HandleShowCompanion);
        sequences->OnHideCompanion().Remove(this, &TutorialController::HandleHideCompanion);
    }
}

bool TutorialController::IsSequenceGuiding() const {
    // The sequences are the view's children and go with it.
    return view.Get() != nullptr && currentTutorialSequence != nullptr &&
           !currentTutorialSequence->Completed();
}

void TutorialController::HandleTutorialSequenceStarted(const TutorialStepSettings& settings) {
    TutorialSequence* sequence = nullptr;
    TutorialView* sequences = view.Get();
    if (sequences == nullptr || !sequences->TryGetTutorialSequence(settings.StepId(), sequence)) {
        Engine::Debug::LogWarning(Quorvane::CompositeFormatter::Format(
            "No TutorialSequence for Stage {0} ({1}).", settings.StageId(), settings.Step()));
        return;
    }
    sequence->SetSettings(settings);
    // The settings must be in place before the start. The sequence becomes the current one only
    // when StartTutorial returns, so until then IsSequenceGuiding still answers for the previous
    // one.
    sequence->StartTutorial();
    currentTutorialSequence = sequence;
}

void TutorialController::HandleTutorialSequenceExited() {
    if (currentTutorialSequence != nullptr && !currentTutorialSequence->Completed())
        currentTutorialSequence->ExitTutorial();
}

// A sequence that continues after the stage's end, such as one waiting for the result popup, is
// left running. For the others the pointer is cleared before the interruption, so
// IsSequenceGuiding is already false while the sequence cleans up.
void TutorialController::HandleTutorialSequenceInterrupted() {
    TutorialSequence* sequence = currentTutorialSequence;
    if (sequence == nullptr || sequence->Completed() || sequence->ContinuesAfterStageEnd())
        return;
    // Not recorded: the step starts again, from its beginning, the next time its stage is played.
    currentTutorialSequence = nullptr;
    sequence->InterruptTutorial();
    model.AbandonStep();
}

// The step name comes from the settings given at the start. The sequence stays current, as it may
// still guide the player after its step is recorded.
void TutorialController::HandleTutorialSequenceCompleted(TutorialSequence& sequence) {
    model.CompleteStep(sequence.Settings().Step());
}

void TutorialController::HandleShowCompanion(const std::string& speechTerm,
                                             const std::function<void()>& callback) {
    // Without a narrator the line is dropped and its callback is not registered, so a script that
    // waits for the tap does not advance.
    if (companion == nullptr)
        return;
    if (callback)
        companion->EnableBlockInput(callback);
    companion->ShowUsingLocalization(speechTerm);
}

void TutorialController::HandleHideCompanion() {
    if (companion != nullptr)
        companion->Hide();
}
