/*
 * Show activates the game object before it starts the display routine, which waits for the clip to
 * end and then raises the finished event.
 */
#include "service/screens/StageTimesUpPopup.h"

#include "engine/scene/GameObject.h"
#include "foundation/extensions/AnimationExtensions.h"

void StageTimesUpPopup::Show() {
    GetGameObject()->SetActive(true);
    StartCoroutine(DisplayRoutine());
}

void StageTimesUpPopup::Hide() {
    GetGameObject()->SetActive(false);
}

Engine::Routine StageTimesUpPopup::DisplayRoutine() {
    co_yield AnimationExtensions::PlayAndWait(animation.Get(), DISPLAY_CLIP);
    animationFinished.Invoke();
}
