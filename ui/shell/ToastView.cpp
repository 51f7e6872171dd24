/*
 * Places a message in the world, keeps it within the screen's sides and shows it while its
 * animation plays. Awake finds or adds the parts; Show then moves the toast, sets the term and
 * restarts the clip. Visibility is the group's alpha, derived from the clip in every LateUpdate,
 * so the object itself stays active.
 */
#include "ui/shell/ToastView.h"

#include "engine/animation/Animator.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "ui/kit/localization/TextLocalizer.h"

void ToastView::Awake() {
    animation = GetComponent<Engine::Animation>();
    if (Engine::Text* text = GetComponentInChildren<Engine::Text>(true)) {
        localization = text->GetComponent<TextLocalizer>();
        // A text without a localizer gets one, since Show sets the message only through it.
        if (!localization)
            localization = text->GetGameObject()->AddComponent<TextLocalizer>();
    }
    group = GetComponent<Engine::CanvasGroup>();
    if (!group)
        group = GetGameObject()->AddComponent<Engine::CanvasGroup>();
    ApplyVisibility();
}

Engine::Text* ToastView::Localization() const {
    TextLocalizer* localizer = localization.Get();
    return localizer != nullptr ? localizer->GetComponent<Engine::Text>() : nullptr;
}

void ToastView::Show(const Engine::Vector3& position, const std::string& messageTerm) {
    Engine::Transform* transform = GetTransform();
    transform->SetPosition(position - transform->Forward() * DEPTH_OFFSET);
    // Runs after the move, because it measures the corners where the toast now stands.
    KeepOnScreen();
    term = messageTerm;
    if (TextLocalizer* localizer = localization.Get())
        localizer->SetTerm(term);
    if (Engine::Animation* clips = animation.Get()) {
        if (clips->IsPlaying())
            clips->Stop();
        clips->Rewind();
        clips->Play();
    }
    // Shows the message at once instead of waiting for the next LateUpdate.
    ApplyVisibility();
}

void ToastView::KeepOnScreen() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>();
    if (rect == nullptr || canvas == nullptr)
        return;
    // Over a point near the screen's side the message would run past the edge: it moves sideways until
    // it is whole (centred when it is wider than the screen).
    const Engine::Camera* camera = canvas->RootCanvas()->EventCamera();
    const auto corners = rect->GetWorldCorners();
    const float left = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]).x;
    const float right = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[3]).x;
    const float width = right - left, screen = static_cast<float>(Engine::Screen::width());
    // Also keeps the division by `width` below from dividing by zero.
    if (width <= 0)
        return;
    // On a screen 1000 wide, a message 200 wide with left at -12 gets 8 + 12 = 20. One 990 wide
    // with left at 20 needs 1006 with its margins, so it is centred: 5 - 20 = -15.
    float shift = 0;
    if (width + 2 * SCREEN_MARGIN >= screen)
        shift = (screen - width) / 2 - left;
    else if (left < SCREEN_MARGIN)
        shift = SCREEN_MARGIN - left;
    else if (right > screen - SCREEN_MARGIN)
        shift = screen - SCREEN_MARGIN - right;
    // Converts pixels to world units by proportion: 20 of 200 pixels moves the toast by a tenth of
    // its width.
    if (shift != 0)
        rect->SetPosition(rect->Position() + (corners[3] - corners[0]) * (shift / width));
}

bool ToastView::Visible() const {
    const Engine::Animation* clips = animation.Get();
    return clips != nullptr && clips->IsPlaying();
}

void ToastView::LateUpdate() {
    ApplyVisibility();
}

void ToastView::ApplyVisibility() {
    if (Engine::CanvasGroup* canvasGroup = group.Get())
        canvasGroup->SetAlpha(Visible() ? 1.0f : 0.0f);
}
