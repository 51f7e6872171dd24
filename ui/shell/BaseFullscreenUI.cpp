/*
 * Announces each opening and closing through static events shared by all full-screen screens, so a
 * listener is not told which screen it was.
 */
#include "ui/shell/BaseFullscreenUI.h"

#include "engine/scene/GameObject.h"
#include "foundation/extensions/AnimatorExtensions.h"

void BaseFullscreenUI::Open() {
    GetGameObject()->SetActive(true);
    uiOpened.Invoke();
    // Listeners have already been told by now, and a screen without an animator simply opens
    // unanimated.
    if (Engine::Animator* screenAnimator = animator.Get())
        StartCoroutine(AnimatorExtensions::PlayAndDisable(screenAnimator, "Enter"));
}

void BaseFullscreenUI::OnClosed() {
    CloseableUI::OnClosed();
    uiClosed.Invoke();
}
