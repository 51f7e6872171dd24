#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "persistence/remote_config/records/StageManagerSettings.h"
#include "service/screens/StageResultStatus.h"
#include "ui/kit/IDisplayable.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine
class ButtonBehaviourUI;
class ClutchAdView;
class DoubleRewardView;
class GoalFillBarUI;
class StageResultsButtons;

/// The result screen of a stage: a goal bar fills up to the final progress with a rising tick, each
/// star reached switches to a better status panel (nice, great, wonderful; failed without a star), and
/// at the end the status's description tells what was missing for the next star and the buttons show.
/// It also holds the views of the two ad offers. It is no screen of the stack: shown and hidden by
/// activation, so the back key does not close it.
class StageResultPopup final : public CoroutineRunnerBehaviour, public IDisplayable {
public:
    static constexpr int NULL_INDEX = -1;
    static constexpr float NICE_SCORE_THRESHOLD = 0.4f;
    static constexpr float WONDERFUL_SCORE_THRESHOLD = 0.9f;
    /// Seconds of scaled time between two ticks of the filling bar, and the pitch each tick adds.
    static constexpr float TICK_INTERVAL = 0.12f;
    static constexpr float TICK_PITCH_STEP = 0.06f;
    static constexpr const char* FADE_IN_CLIP = "StageResultPopup@FadeIn";
    static constexpr const char* IDLE_CLIP = "StageResultPopup@Idle";
    /// The fade-in clip's event that starts the fill.
    static constexpr const char* START_FILLING_EVENT = "StartFillingGoalBar";
    /// The inline sprites the descriptions name the goal with.
    static constexpr const char* MONEY_SPRITE = "Soft0";
    static constexpr const char* CUSTOMER_SPRITE = "Dog";

    /// The template's parts, gathered when it is built.
    struct Parts {
        Engine::AudioSource* audio = nullptr;
        Engine::Animation* animation = nullptr;
        Engine::GameObject* companions = nullptr;
        Engine::GameObject* descriptions = nullptr;
        Engine::GameObject* buttons = nullptr;
        StageResultsButtons* resultButtons = nullptr;
        DoubleRewardView* doubleReward = nullptr;
        ClutchAdView* clutchAd = nullptr;
        Engine::Color initialColor = Engine::Color::White();
        Engine::Image* initialCompanion = nullptr;
        Engine::Image* headerImage = nullptr;
        Engine::Image* rulerImage = nullptr;
        GoalFillBarUI* goalFillBar = nullptr;
        Engine::GameObject* glows = nullptr;
        Engine::GameObject* stars = nullptr;
        std::shared_ptr<Engine::AudioClip> getStar;
        Engine::Button* advanceButton = nullptr;
        ButtonBehaviourUI* mapButton = nullptr;
        ButtonBehaviourUI* nextButton = nullptr;
        StageResultStatus failed;
        StageResultStatus nice;
        StageResultStatus great;
        StageResultStatus wonderful;
    };

    /// Raised by a delayed click of the map button, before the popup hides.
    Engine::Event<>& OnMapClick() { return mapClick; }
    /// Raised by a delayed click of the next button, before the popup hides.
    Engine::Event<>& OnNextClick() { return nextClick; }
    /// Raised at the end of Show.
    Engine::Event<>& OnShown() { return shown; }
    /// Raised when a skip of the fill finds a next star.
    Engine::Event<>& OnAdvanceToNextStatus() { return advanceToNextStatus; }
    /// Raised when the fill has ended and the buttons show.
    Engine::Event<>& OnGoalFillEnded() { return goalFillEnded; }

    /// Template data.
    void SetParts(Parts value);

    /// Stores the goals (ascending) and places the stars on the bar.
    void SetGoals(const std::vector<int>& value);
    /// Activates the popup in its initial status, bar at 0, and plays the fade-in.
    void Show() override;
    /// Hides the groups shown in steps, then deactivates the popup.
    void Hide() override;
    /// Starts the timed fill to FinalGoal at half the last goal per second, with the ticks; nothing
    /// without goals. The fade-in clip calls it.
    void StartFillingGoalBar();
    /// The advance button: skips the fill ahead to the next star.
    void AdvanceToNextStatus();
    /// Whether the advance, map and next buttons take clicks.
    void SetButtonsInteractable(bool interactable);
    /// Shows the one panel in its colour instead of the initial companion.
    void SetStatus(const StageResultStatus& status);
    void ShowFailedStatus() { SetStatus(parts.failed); }
    void ShowNiceStatus() { SetStatus(parts.nice); }
    void ShowGreatStatus() { SetStatus(parts.great); }
    void ShowWonderfulStatus() { SetStatus(parts.wonderful); }

    int FinalGoal() const { return finalGoal; }
    void SetFinalGoal(int value) { finalGoal = value; }
    StageGoalType GoalType() const { return goalType; }
    void SetGoalType(StageGoalType value) { goalType = value; }
    const std::vector<int>& Goals() const { return goals; }
    /// True from the start of the fill to its end.
    bool IsFillingResultBar() const { return isFillingResultBar; }
    /// The status of the last star reached in this fill, or null.
    const StageResultStatus* LastReachedStatus() const { return lastReachedStatus; }

    GoalFillBarUI* GoalFillBar() const { return parts.goalFillBar; }
    ButtonBehaviourUI* NextButton() const { return parts.nextButton; }
    ButtonBehaviourUI* MapButton() const { return parts.mapButton; }
    Engine::Button* AdvanceButton() const { return parts.advanceButton; }
    DoubleRewardView* DoubleReward() const { return parts.doubleReward; }
    ClutchAdView* ClutchAd() const { return parts.clutchAd; }
    StageResultsButtons* ResultButtons() const { return parts.resultButtons; }
    const Parts& Panels() const { return parts; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnableChildren(bool enabled);
    void DisableAllStatuses();
    void HandleGoalReached(int index);
    void HandleFillEnded();
    void HandleAnimationEvent(const std::string& name);
    void HandleMapClick();
    void HandleNextClick();
    Engine::Routine TickRoutine();

    Parts parts;
    Engine::Event<> mapClick;
    Engine::Event<> nextClick;
    Engine::Event<> shown;
    Engine::Event<> advanceToNextStatus;
    Engine::Event<> goalFillEnded;
    int finalGoal = 0;
    StageGoalType goalType = StageGoalType::CollectMoney;
    std::vector<int> goals;
    int lastReachedGoalIndex = NULL_INDEX;
    bool isFillingResultBar = false;
    const StageResultStatus* lastReachedStatus = nullptr;
    UniqueCoroutine ticks;
    bool listening = false;
};
