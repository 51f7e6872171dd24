/*
 * Plays out the result of a stage: Show starts the fade-in, an event of that animation starts the
 * goal bar, a goal reached by the bar picks a status panel, and the end of the fill brings
 * description and buttons. Goal type, final goal and goals must be set before the fill starts. The
 * filling flag and the last reached goal and status carry the state between these steps, and
 * StartFillingGoalBar resets them for a new run.
 */
#include "service/screens/StageResultPopup.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "service/goals/GoalFillBarUI.h"
#include "ui/controls/ButtonBehaviourUI.h"

namespace {

void SetObjectActive(Engine::GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

void TintPopupImage(Engine::Image* image, const Engine::Color& color) {
    if (image != nullptr)
        image->SetColor(color);
}

}  // namespace

void StageResultPopup::SetParts(Parts value) {
    parts = std::move(value);
}

void StageResultPopup::Awake() {
    ticks.Setup(this);
    DisableAllStatuses();
    EnableChildren(false);
}

// The flag keeps a repeated call from adding the listeners twice; OnDisable takes off the same
// set.
void StageResultPopup::OnEnable() {
    if (listening)
        return;
    listening = true;
    if (parts.goalFillBar != nullptr) {
        parts.goalFillBar->OnGoalReached().Add(this, &StageResultPopup::HandleGoalReached);
        parts.goalFillBar->OnFillEnded().Add(this, &StageResultPopup::HandleFillEnded);
    }
    if (parts.advanceButton != nullptr)
        parts.advanceButton->OnClick().Add(this, &StageResultPopup::AdvanceToNextStatus);
    if (parts.mapButton != nullptr)
        parts.mapButton->OnDelayedClick().Add(this, &StageResultPopup::HandleMapClick);
    if (parts.nextButton != nullptr)
        parts.nextButton->OnDelayedClick().Add(this, &StageResultPopup::HandleNextClick);
    if (parts.animation != nullptr)
        parts.animation->AnimationEvent().Add(this, &StageResultPopup::HandleAnimationEvent);
}

void StageResultPopup::OnDisable() {
    if (!listening)
        return;
    listening = false;
    if (parts.goalFillBar != nullptr) {
        parts.goalFillBar->OnGoalReached().Remove(this, &StageResultPopup::HandleGoalReached);
        parts.goalFillBar->OnFillEnded().Remove(this, &StageResultPopup::HandleFillEnded);
    }
    if (parts.advanceButton != nullptr)
        parts.advanceButton->OnClick().Remove(this, &StageResultPopup::AdvanceToNextStatus);
    if (parts.mapButton != nullptr)
        parts.mapButton->OnDelayedClick().Remove(this, &StageResultPopup::HandleMapClick);
    if (parts.nextButton != nullptr)
        parts.nextButton->OnDelayedClick().Remove(this, &StageResultPopup::HandleNextClick);
    if (parts.animation != nullptr)
        parts.animation->AnimationEvent().Remove(this, &StageResultPopup::HandleAnimationEvent);
}

// The other methods read the goals as rising: the front is the lowest, the back the highest.
void StageResultPopup::SetGoals(const std::vector<int>& value) {
    goals = value;
    if (parts.goalFillBar != nullptr)
        parts.goalFillBar->UpdateGoals(goals);
}

// The advance button is not in this group: StartFillingGoalBar shows it and HandleFillEnded hides
// it.
void StageResultPopup::EnableChildren(bool enabled) {
    SetObjectActive(parts.buttons, enabled);
    SetObjectActive(parts.companions, enabled);
    SetObjectActive(parts.descriptions, enabled);
    SetObjectActive(parts.glows, enabled);
    SetObjectActive(parts.stars, enabled);
}

void StageResultPopup::DisableAllStatuses() {
    for (const StageResultStatus* status : {&parts.failed, &parts.nice, &parts.great, &parts.wonderful})
        status->SetEnable(false);
}

void StageResultPopup::Show() {
    GetGameObject()->SetActive(true);
    if (parts.initialCompanion != nullptr)
        parts.initialCompanion->SetEnabled(true);
    TintPopupImage(parts.headerImage, parts.initialColor);
    TintPopupImage(parts.rulerImage, parts.initialColor);
    EnableChildren(false);
    // The fill is not started here but by the animation's event, through HandleAnimationEvent.
    if (parts.animation != nullptr)
        parts.animation->Play(FADE_IN_CLIP);
    if (parts.goalFillBar != nullptr)
        parts.goalFillBar->ForceValue(0);
    shown.Invoke();
}

void StageResultPopup::Hide() {
    EnableChildren(false);
    // The popup may be hidden in the middle of a fill, with the tick routine still running.
    ticks.Stop();
    isFillingResultBar = false;
    GetGameObject()->SetActive(false);
}

void StageResultPopup::HandleAnimationEvent(const std::string& name) {
    if (name == START_FILLING_EVENT)
        StartFillingGoalBar();
}

void StageResultPopup::StartFillingGoalBar() {
    // Reading the last goal below needs at least one.
    if (goals.empty())
        return;
    // Reset before Fill, because HandleGoalReached writes the same fields as the bar passes the
    // goals.
    lastReachedStatus = nullptr;
    isFillingResultBar = true;
    lastReachedGoalIndex = NULL_INDEX;
    SetObjectActive(parts.glows, true);
    SetObjectActive(parts.stars, true);
    DisableAllStatuses();
    SetObjectActive(parts.companions, true);
    if (parts.advanceButton != nullptr)
        parts.advanceButton->GetGameObject()->SetActive(true);
    // The second argument is half the last goal: 150 for goals 100, 200 and 300.
    if (parts.goalFillBar != nullptr)
        parts.goalFillBar->Fill(static_cast<float>(finalGoal), static_cast<float>(goals.back()) * 0.5f);
    ticks.Start(TickRoutine());
}

Engine::Routine StageResultPopup::TickRoutine() {
    Engine::AudioSource* audio = parts.audio;
    // A run stopped by Hide does not reach the reset at the end, so the pitch starts over here.
    if (audio != nullptr)
        audio->SetPitch(1.0f);
    // Time is counted over frames, so the ticks keep their pace whatever the frame length.
    float sinceTick = 0;
    while (true) {
        co_yield nullptr;
        if (parts.goalFillBar == nullptr || !parts.goalFillBar->IsFilling())
            break;
        sinceTick += Engine::Time::deltaTime();
        if (sinceTick < TICK_INTERVAL)
            continue;
        // Takes off one interval instead of zeroing, so the rest counts towards the next tick.
        // Were the interval 0.1 and a frame 0.04, the third frame would reach 0.12, tick and keep
        // 0.02.
        sinceTick -= TICK_INTERVAL;
        if (audio != nullptr) {
            audio->Play();
            audio->SetPitch(audio->Pitch() + TICK_PITCH_STEP);
        }
    }
    if (audio != nullptr) {
        audio->Stop();
        audio->SetPitch(1.0f);
    }
}

void StageResultPopup::HandleGoalReached(int index) {
    lastReachedGoalIndex = index;
    // The share of goals reached: of three goals, index 0 gives about 0.33, index 1 about 0.67 and
    // index 2 gives 1. A share exactly equal to a threshold falls to the lower status.
    const float reached = static_cast<float>(index + 1) / static_cast<float>(goals.size());
    if (reached > WONDERFUL_SCORE_THRESHOLD)
        lastReachedStatus = &parts.wonderful;
    else if (reached > NICE_SCORE_THRESHOLD)
        lastReachedStatus = &parts.great;
    else
        lastReachedStatus = &parts.nice;
    if (parts.audio != nullptr)
        parts.audio->PlayOneShot(parts.getStar);
    SetStatus(*lastReachedStatus);
}

void StageResultPopup::AdvanceToNextStatus() {
    if (!isFillingResultBar || goals.empty() || parts.goalFillBar == nullptr)
        return;
    // Below the first goal there is no status to advance to, so the bar just skips ahead: a final
    // 80 against a first goal of 100 forces it to 79, and no event is raised.
    if (finalGoal < goals.front()) {
        parts.goalFillBar->ForceValue(static_cast<float>(finalGoal - 1));
        return;
    }
    const int next = lastReachedGoalIndex + 1;
    if (next >= static_cast<int>(goals.size()))
        return;
    // Stops just short of the next goal and leaves the bar to reach it by its own fill, which then
    // reports it. With no goal reached yet and a first goal of 100 it jumps to 99.9.
    parts.goalFillBar->ForceValue(static_cast<float>(goals[static_cast<std::size_t>(next)]) - 0.1f);
    advanceToNextStatus.Invoke();
}

void StageResultPopup::HandleFillEnded() {
    isFillingResultBar = false;
    if (parts.advanceButton != nullptr)
        parts.advanceButton->GetGameObject()->SetActive(false);
    const int nextIndex = lastReachedGoalIndex + 1;
    const bool nextExists = nextIndex >= 0 && nextIndex < static_cast<int>(goals.size());
    const int next = nextExists ? goals[static_cast<std::size_t>(nextIndex)] : 0;
    const StageResultStatus* panel = lastReachedStatus;
    // No goal reached means failure; otherwise HandleGoalReached has already set the status.
    if (lastReachedGoalIndex == NULL_INDEX || panel == nullptr) {
        SetStatus(parts.failed);
        panel = &parts.failed;
    }
    // With every star reached nothing is missing: the amount never goes below 0.
    const int missing = nextExists ? std::max(0, next - finalGoal) : 0;
    // With goals 100, 200, 300 and a final 150 the last index is 0, the next goal 200 and the
    // missing amount 50.
    panel->SetDescription(missing, goalType == StageGoalType::CollectMoney ? MONEY_SPRITE : CUSTOMER_SPRITE);
    panel->SetEnable(true);
    SetObjectActive(parts.buttons, true);
    SetObjectActive(parts.descriptions, true);
    if (parts.animation != nullptr)
        parts.animation->Play(IDLE_CLIP);
    goalFillEnded.Invoke();
}

// The initial companion gives way to the status; Show brings it back.
void StageResultPopup::SetStatus(const StageResultStatus& status) {
    DisableAllStatuses();
    TintPopupImage(parts.headerImage, status.MainColor());
    TintPopupImage(parts.rulerImage, status.MainColor());
    status.SetEnable(true);
    if (parts.initialCompanion != nullptr)
        parts.initialCompanion->SetEnabled(false);
}

void StageResultPopup::SetButtonsInteractable(bool interactable) {
    if (parts.advanceButton != nullptr)
        parts.advanceButton->SetInteractable(interactable);
    // Naming Engine::Selectable binds the call to that class, so an override in ButtonBehaviourUI
    // is not run for these two buttons.
    if (parts.mapButton != nullptr)
        parts.mapButton->Engine::Selectable::SetInteractable(interactable);
    if (parts.nextButton != nullptr)
        parts.nextButton->Engine::Selectable::SetInteractable(interactable);
}

// Listeners hear the click before the popup hides, so HandleBackToSagaMap finishes the stage while
// it is still on screen.
void StageResultPopup::HandleMapClick() {
    mapClick.Invoke();
    Hide();
}

void StageResultPopup::HandleNextClick() {
    nextClick.Invoke();
    Hide();
}
