/*
 * Shows one question section at a time and turns delayed button clicks into the popup's own no and
 * yes events. SetParts has to come before the popup is enabled, because OnEnable subscribes to the
 * buttons held at that moment. The parts are weak references, so each use checks for null.
 */
#include "settings/rate_us/RateUsPopup.h"

#include "foundation/extensions/AnimatorExtensions.h"

void RateUsPopup::SetParts(const Parts& parts) {
    animator = parts.animator;
    enjoyingCanvas = parts.enjoyingCanvas;
    feedbackCanvas = parts.feedbackCanvas;
    reviewCanvas = parts.reviewCanvas;
    noButton = parts.noButton;
    yesButton = parts.yesButton;
}

void RateUsPopup::OnEnable() {
    CloseableUI::OnEnable();
    if (ButtonBehaviourUI* button = noButton.Get())
        button->OnDelayedClick().Add(this, &RateUsPopup::HandleNo);
    if (ButtonBehaviourUI* button = yesButton.Get())
        button->OnDelayedClick().Add(this, &RateUsPopup::HandleYes);
}

// Mirrors OnEnable in reverse order, with the base class last. The pairing leaves one handler per
// button however often the popup is shown.
void RateUsPopup::OnDisable() {
    if (ButtonBehaviourUI* button = noButton.Get())
        button->OnDelayedClick().Remove(this, &RateUsPopup::HandleNo);
    if (ButtonBehaviourUI* button = yesButton.Get())
        button->OnDelayedClick().Remove(this, &RateUsPopup::HandleYes);
    CloseableUI::OnDisable();
}

Engine::GameObject* RateUsPopup::Canvas(RateUsPopupType type) const {
    switch (type) {
        case RateUsPopupType::Enjoying:
            return enjoyingCanvas.Get();
        case RateUsPopupType::Feedback:
            return feedbackCanvas.Get();
        case RateUsPopupType::Review:
            return reviewCanvas.Get();
    }
    // Reached only by a value outside the enumerators; Open then shows no section.
    return nullptr;
}

void RateUsPopup::SetSprite(ButtonBehaviourUI* button, const char* sprite) {
    if (button == nullptr)
        return;
    if (auto* image = button->GetGameObject()->GetComponent<Engine::Image>())
        image->SetSprite(sprite);
}

void RateUsPopup::Open(RateUsPopupType type) {
    // All sections are hidden first, because a follow-up question opens while the previous one is
    // still on screen.
    for (auto section : {RateUsPopupType::Enjoying, RateUsPopupType::Feedback, RateUsPopupType::Review})
        if (Engine::GameObject* canvas = Canvas(section))
            canvas->SetActive(false);
    const bool question = type == RateUsPopupType::Enjoying;
    SetSprite(noButton.Get(), question ? BLUE_BUTTON : RED_BUTTON);
    SetSprite(yesButton.Get(), question ? BLUE_BUTTON : GREEN_BUTTON);
    if (Engine::GameObject* canvas = Canvas(type))
        canvas->SetActive(true);
    // Activated after the section and sprites are set, so the popup appears with the right
    // content.
    GetGameObject()->SetActive(true);
    if (Engine::Animator* enter = animator.Get()) {
        // Switched on at each opening, so that "Enter" can play even if the animator was left
        // disabled.
        enter->SetEnabled(true);
        StartCoroutine(AnimatorExtensions::PlayAndDisable(enter, "Enter"));
    }
}
