/*
 * Shows one bottom-bar element: its icon, backgrounds, padlock and overlay, with a bouncing icon
 * as the notification sign. SetParts has to come before Awake, which binds the click and reads the
 * icon's resting position. Initialize records the authored colours, which SetButtonInteractable
 * later swaps with the locked ones. The parts are held weakly, and work on a missing one is
 * skipped.
 */
#include "ui/bottom_bar/BottomBarElementUIView.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "ui/bottom_bar/BottomBarSettings.h"

namespace {

// A decaying bounce: |sin(6.28 (x + 1)²) (1 − x)|.
float Bounce(float x) {
    // At x = 0.5 the sine's argument is 6.28 * 2.25 = 14.13, its value is close to 1 and the
    // result is about 0.5; at x = 1 the result is 0. Past 1 the second factor grows again, so the
    // caller clamps.
    return std::abs(std::sin(6.28f * (x + 1) * (x + 1)) * (1 - x));
}

void SetColorOf(const Engine::Weak<Engine::Image>& image, const Engine::Color& color) {
    if (Engine::Image* i = image.Get())
        i->SetColor(color);
}

Engine::Color ColorOf(const Engine::Weak<Engine::Image>& image) {
    const Engine::Image* i = image.Get();
    // White is only a filler: SetColorOf skips the same missing image.
    return i != nullptr ? i->GetColor() : Engine::Color::White();
}

void SetShown(const Engine::Weak<Engine::Image>& image, bool shown) {
    if (Engine::Image* i = image.Get())
        i->GetGameObject()->SetActive(shown);
}

}  // namespace

BottomBarElementUIView::~BottomBarElementUIView() {
    if (ButtonBehaviourUI* b = button.Get())
        b->OnDelayedClick().Remove(this, &BottomBarElementUIView::HandleButtonClick);
}

void BottomBarElementUIView::SetParts(const Parts& value) {
    button = value.button;
    elementIcon = value.elementIcon;
    overlay = value.overlay;
    padlock = value.padlock;
    background = value.background;
    backgroundDetail = value.backgroundDetail;
    backgroundInnerDetail = value.backgroundInnerDetail;
}

void BottomBarElementUIView::SetIconColors(const Engine::Color& base, const Engine::Color& highlight) {
    baseColor = base;
    highlightColor = highlight;
}

void BottomBarElementUIView::Awake() {
    if (ButtonBehaviourUI* b = button.Get())
        b->OnDelayedClick().Add(this, &BottomBarElementUIView::HandleButtonClick);
    rectTransform = dynamic_cast<Engine::RectTransform*>(GetTransform());
    bounceRoutine.Setup(this);
    // The resting position is taken once, here, before a bounce has moved the icon.
    if (Engine::Image* icon = elementIcon.Get())
        origin = icon->GetTransform()->LocalPosition();
    destination = origin + Engine::Vector3(0, BottomBarSettings::VERTICAL_OFFSET, 0);
}

// Must run while the button still shows its normal colours; after SetButtonInteractable(false) it
// would record the locked colours as the defaults.
void BottomBarElementUIView::Initialize() {
    backgroundDefaultColor = ColorOf(background);
    backgroundInnerDetailDefaultColor = ColorOf(backgroundInnerDetail);
    backgroundHighlightDefaultColor = ColorOf(backgroundDetail);
    elementIconDefaultColor = ColorOf(elementIcon);
}

void BottomBarElementUIView::SetElementType(BottomBarElementType type) {
    const std::string* sprite = nullptr;
    switch (type) {
        case BottomBarElementType::Upgrade:
            sprite = &icons.upgradeIcon;
            break;
        case BottomBarElementType::Quests:
            sprite = &icons.questsIcon;
            break;
        case BottomBarElementType::Bestiary:
            sprite = &icons.bestiaryIcon;
            break;
        case BottomBarElementType::Stages:
            sprite = &icons.stagesIcon;
            break;
    }
    // A value outside the enum's named ones leaves the current sprite in place.
    if (sprite == nullptr)
        return;
    if (Engine::Image* icon = elementIcon.Get())
        icon->SetSprite(*sprite);
}

void BottomBarElementUIView::SetButtonInteractable(bool interactable) {
    SetColorOf(background, interactable ? backgroundDefaultColor : lockedColors.backgroundLockedColor);
    SetColorOf(backgroundInnerDetail, interactable ? backgroundInnerDetailDefaultColor
                                                   : lockedColors.backgroundInnerDetailLockedColor);
    SetColorOf(backgroundDetail,
               interactable ? backgroundHighlightDefaultColor : lockedColors.backgroundHighlightLockedColor);
    SetColorOf(elementIcon, interactable ? elementIconDefaultColor : lockedColors.elementIconLockedColor);
    if (ButtonBehaviourUI* b = button.Get())
        b->SetInteractable(interactable);
}

void BottomBarElementUIView::SetButtonLocked(bool locked) {
    SetShown(padlock, locked);
}

void BottomBarElementUIView::SetOverlayActive(bool active) {
    SetShown(overlay, active);
}

void BottomBarElementUIView::SetBottomBarNotificationActive(bool active) {
    const ButtonBehaviourUI* b = button.Get();
    // A request to bounce on a disabled, missing or inactive button falls through to the stop
    // steps, so the icon ends at rest.
    if (active && b != nullptr && b->Interactable() && GetGameObject()->ActiveInHierarchy()) {
        bounceRoutine.Start(BounceRoutine());
        return;
    }
    bounceRoutine.Stop();
    // Stop can cut the routine off in mid-bounce, with the icon off its place and highlighted, so
    // both are put back here.
    SetIconPosition(origin);
    SetColorOf(elementIcon, baseColor);
}

void BottomBarElementUIView::Destroy() {
    Engine::GameObject::Destroy(GetGameObject());
}

void BottomBarElementUIView::SetIconPosition(const Engine::Vector3& position) {
    if (Engine::Image* icon = elementIcon.Get())
        icon->GetTransform()->SetLocalPosition(position);
}

// Never ends by itself: it bounces, rests at origin, pauses and starts over until bounceRoutine is
// stopped.
Engine::Routine BottomBarElementUIView::BounceRoutine() {
    SetColorOf(elementIcon, highlightColor);
    while (true) {
        float t = 0;
        while (t < BottomBarSettings::ANIMATION_BOUNCE_DURATION) {
            t += Engine::Time::unscaledDeltaTime();
            const float height =
                Engine::Mathf::Clamp01(Bounce(t * BottomBarSettings::NUMBER_OF_BOUNCES_MODIFIER));
            // Height 0 is origin and 1 is destination; 0.5 puts the icon halfway between them.
            SetIconPosition(origin + (destination - origin) * height);
            co_yield nullptr;
        }
        // The last step need not land on a zero of the curve, so the icon is set back to rest
        // before the pause.
        SetIconPosition(origin);
        t = Engine::Time::unscaledDeltaTime();
        while (t < BottomBarSettings::ANIMATION_PAUSE_DURATION) {
            t += Engine::Time::unscaledDeltaTime();
            co_yield nullptr;
        }
    }
}
