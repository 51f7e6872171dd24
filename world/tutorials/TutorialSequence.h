#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "persistence/remote_config/records/TutorialSettings.h"
#include "service/helpers/TutorialHand.h"

class TutorialView;
class IAnalyticsManager;
class IMapModel;
struct TutorialServices;

/// The base of the scripted tutorials: a component under the tutorial view that plays one configured
/// step, speaks its lines in order through the narrator and points with its own hand.
class TutorialSequence : public Engine::Behaviour {
public:
    /// The step this sequence plays.
    TutorialStepId Id() const { return id; }
    void SetId(TutorialStepId value) { id = value; }
    TutorialHand* Hand() const { return tutorialHand.Get(); }
    /// Finds the hand among the children, inactive ones included, as the scene's set-up does once.
    void SetUpHand();
    bool Completed() const { return completed; }
    TutorialView* View() const { return view; }
    void SetView(TutorialView* value) { view = value; }
    const TutorialStepSettings& Settings() const { return settings; }
    void SetSettings(const TutorialStepSettings& value) { settings = value; }
    int Version() const { return settings.Version(); }
    const std::vector<TutorialSpeechSettings>& SpeechSettings() const { return settings.SpeechSettings(); }

    /// Starts the script from its first line.
    virtual void StartTutorial();
    /// Records the step through the view.
    virtual void CompleteTutorial();
    /// Completes the step if it is not, hides the narrator and the hand and cancels pending delayed
    /// calls.
    virtual void ExitTutorial();
    /// Stops the script without recording its step, as when its stage ended by its own limits; the
    /// step then starts again at its next trigger.
    virtual void InterruptTutorial();
    /// Whether the script goes on past the end of its stage (one that waits for the result popup).
    virtual bool ContinuesAfterStageEnd() const { return false; }

protected:
    virtual void SendStartTutorialAnalytics() = 0;
    virtual void SendCompletionTutorialAnalytics() = 0;

    /// The session's services of the view, or null before the view is initialised.
    const TutorialServices* Services() const;
    IAnalyticsManager* AnalyticsManager() const;
    IMapModel* MapModel() const;

    /// Speaks the next configured line; the callback is kept only for a line configured clickable.
    void ShowCompanion(std::function<void()> callback = nullptr);
    void HideCompanion();
    bool TryGetNextSpeechSettings(TutorialSpeechSettings& speech);
    void PlaceTutorialHandOverButton(Engine::Transform& buttonTransform, float topOffset);
    void PlaceTutorialHandOverButton(Engine::Vector3 position, Engine::Vector3 offset);
    void HideTutorialHand();
    void ResetTutorialHand();
    /// Calls the action after the seconds of game time, unless the sequence exits first.
    void DelayCall(float seconds, std::function<void()> action);
    /// Cancels every pending delayed call.
    void CancelDelayedCalls();
    int CurrentSpeechTermIndex() const { return currentSpeechTermIndex; }

private:
    Engine::Routine Delayed(float seconds, std::function<void()> action);

    TutorialStepId id = TutorialStepId::Invalid;
    Engine::Weak<TutorialHand> tutorialHand;
    bool completed = false;
    TutorialView* view = nullptr;
    TutorialStepSettings settings;
    int currentSpeechTermIndex = 0;
    std::vector<Engine::Coroutine> delayedCalls;
};
