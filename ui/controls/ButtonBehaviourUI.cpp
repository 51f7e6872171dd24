/*
 * Routes a button's plain click through its feedback: Awake hooks the click to DelayedClick, which
 * runs a coroutine that waits for the feedback and then raises the delayed event.
 */
#include "ui/controls/ButtonBehaviourUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/controls/ButtonClickFeedback.h"

void ButtonBehaviourUI::Awake() {
    Engine::Button::Awake();
    OnClick().Add(this, &ButtonBehaviourUI::DelayedClick);
}

void ButtonBehaviourUI::SetInteractable(bool value) {
    Engine::Selectable::SetInteractable(value);
    if (SetAlpha) {
        for (Engine::CanvasGroup* group : GetGameObject()->GetComponentsInChildren<Engine::CanvasGroup>(true))
            group->SetAlpha(value ? 1.0f : CustomAlpha);
    }
    if (Engine::GameObject* overlay = notInteractableOverlay.Get())
        overlay->SetActive(!value);
}

void ButtonBehaviourUI::DelayedClick() {
    // An inactive object takes the direct path, so its listeners are still told, just without
    // sound or effect.
    if (GetGameObject()->ActiveInHierarchy()) {
        StartCoroutine(DelayedClickRoutine());
    } else {
        delayedClick.Invoke();
    }
}

Engine::Routine ButtonBehaviourUI::DelayedClickRoutine() {
    // The yield hands over to the feedback routine; the event must stay after it to come last.
    co_yield ButtonClickFeedback::Instance().PlayButtonClick(this, feedbackOptions);
    delayedClick.Invoke();
}
