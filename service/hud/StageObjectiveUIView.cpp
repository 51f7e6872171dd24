/*
 * Runs the stage banner: it fades the banner in and out, fills its label lines and raises the
 * sound event when the clip signals it. The four lines form two pairs, goal and restriction, and
 * filling one line of a pair hides the other. Both fades go through the one stored coroutine, so
 * starting either stops a fade-out still running. The parts are held weakly and looked up at each
 * use, so a missing one is skipped.
 */
#include "service/hud/StageObjectiveUIView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "foundation/extensions/AnimationExtensions.h"
#include "ui/kit/localization/LocalizationParamsManager.h"

namespace {

// Writes the value into the shown line's parameter and switches the other line of the pair off.
void ShowLine(const Engine::Weak<LocalizationParamsManager>& shown,
              const Engine::Weak<LocalizationParamsManager>& hidden, const char* parameter,
              const std::string& value) {
    if (LocalizationParamsManager* line = shown.Get()) {
        line->SetParameterValue(parameter, value);
        line->GetGameObject()->SetActive(true);
    }
    if (LocalizationParamsManager* other = hidden.Get())
        other->GetGameObject()->SetActive(false);
}

}  // namespace

// May be called again: the handler is taken off the former clips before the new ones are stored.
// Passing the same clips twice therefore still leaves a single subscription, and the sound is not
// raised twice.
void StageObjectiveUIView::SetReferences(References value) {
    if (Engine::Animation* old = animation.Get())
        old->AnimationEvent().Remove(this, &StageObjectiveUIView::HandleAnimationEvent);
    animation = value.animation;
    serveGoalLPM = value.serveGoalLPM;
    collectGoalLPM = value.collectGoalLPM;
    serveRestrictionLPM = value.serveRestrictionLPM;
    timeRestrictionLPM = value.timeRestrictionLPM;
    if (value.animation != nullptr)
        value.animation->AnimationEvent().Add(this, &StageObjectiveUIView::HandleAnimationEvent);
}

void StageObjectiveUIView::OnDestroy() {
    if (Engine::Animation* clips = animation.Get())
        clips->AnimationEvent().Remove(this, &StageObjectiveUIView::HandleAnimationEvent);
}

void StageObjectiveUIView::PlayFadeInAnimation() {
    // A fade-out still under way would switch the banner off in the middle of its new showing.
    if (fadeOut && fadeOut->Alive())
        StopCoroutine(fadeOut);
    fadeOut.reset();
    GetGameObject()->SetActive(true);
    if (Engine::Animation* clips = animation.Get())
        clips->Play(FADE_IN);
}

void StageObjectiveUIView::PlayFadeOutAnimation() {
    GetGameObject()->SetActive(true);
    if (fadeOut && fadeOut->Alive())
        StopCoroutine(fadeOut);
    fadeOut = StartCoroutine(FadeOut());
}

// Waits for the clip and only then deactivates the banner. Without clips there is nothing to wait
// for and the banner goes off directly. A routine stopped during the wait never reaches the
// deactivation.
Engine::Routine StageObjectiveUIView::FadeOut() {
    if (Engine::Animation* clips = animation.Get())
        co_yield AnimationExtensions::PlayAndWait(clips, FADE_OUT);
    GetGameObject()->SetActive(false);
}

// A goal of 12 puts "12" into the serve line's GOAL parameter; the restriction pair stays as it
// was.
void StageObjectiveUIView::SetServeGoal(int goal) {
    ShowLine(serveGoalLPM, collectGoalLPM, GOAL_PARAM_NAME, std::to_string(goal));
}

void StageObjectiveUIView::SetCollectGoal(int goal) {
    ShowLine(collectGoalLPM, serveGoalLPM, GOAL_PARAM_NAME, std::to_string(goal));
}

void StageObjectiveUIView::SetServeRestriction(const std::string& text) {
    ShowLine(serveRestrictionLPM, timeRestrictionLPM, RESTRICTION_PARAM_NAME, text);
}

void StageObjectiveUIView::SetTimeRestriction(const std::string& text) {
    ShowLine(timeRestrictionLPM, serveRestrictionLPM, RESTRICTION_PARAM_NAME, text);
}

void StageObjectiveUIView::PlayStageObjectiveSound() {
    playStageObjectiveSound.Invoke();
}

// Compares by text, and events with another name are ignored.
void StageObjectiveUIView::HandleAnimationEvent(const std::string& function) {
    if (function == SOUND_EVENT)
        PlayStageObjectiveSound();
}
