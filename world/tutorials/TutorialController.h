#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "world/ITutorialModel.h"
#include "world/companion/ICompanionModel.h"
#include "world/tutorials/TutorialView.h"

class TutorialSequence;

/// Connects the steps model with the scripted sequences of the view and with the narrator.
class TutorialController final : public IDisposable {
public:
    /// Both must outlive the controller, or be released by Dispose first.
    TutorialController(ITutorialModel& model, TutorialView& view);
    ~TutorialController() override;
    TutorialController(const TutorialController&) = delete;
    TutorialController& operator=(const TutorialController&) = delete;

    /// The narrator the sequences speak through.
    void Initialize(ICompanionModel& companion);
    void Dispose() override;
    /// The last sequence started.
    TutorialSequence* CurrentTutorialSequence() const { return currentTutorialSequence; }
    /// Whether the last sequence started still leads the player: it has not ended, nor been interrupted.
    /// A sequence may record its step before its last guidance, so the model's running step alone does
    /// not tell.
    bool IsSequenceGuiding() const;

private:
    void HandleTutorialSequenceStarted(const TutorialStepSettings& settings);
    void HandleTutorialSequenceExited();
    void HandleTutorialSequenceInterrupted();
    void HandleTutorialSequenceCompleted(TutorialSequence& sequence);
    void HandleShowCompanion(const std::string& speechTerm, const std::function<void()>& callback);
    void HandleHideCompanion();

    ITutorialModel& model;
    Engine::Weak<TutorialView> view;
    ICompanionModel* companion = nullptr;
    TutorialSequence* currentTutorialSequence = nullptr;
    bool disposed = false;
};
