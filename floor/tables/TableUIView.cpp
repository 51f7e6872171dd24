/*
 * Drives the screen element over a table: heart, thinking dots, order balloon, arrow and service
 * banner. Parts are held weakly and looked up at each use, so a call whose part is gone does
 * nothing. The collect clip has priority on the balloon: resizes and fitting-dish requests made
 * while it plays are stored in two flags, and CollectOrderRoutine carries out the last one when
 * the clip ends. The end of a service is reported through the serveComplete event.
 */
#include "floor/tables/TableUIView.h"

#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
#include "floor/groups/HeartCooldownUI.h"
#include "floor/groups/HeartCooldownUIGlow.h"
#include "foundation/extensions/AnimationExtensions.h"
#include "foundation/routines/Yielder.h"
#include "ui/controls/WorldSpaceAnchor.h"

namespace {

// Lets callers pass the result of Weak::Get directly, since null is ignored.
void SetShown(Engine::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

// Switches the component's whole object, not just the component.
void SetShown(Engine::Component* component, bool shown) {
    if (component != nullptr)
        component->GetGameObject()->SetActive(shown);
}

}  // namespace

// Has to run before Awake, which already works on the dots, the arrow and the balloon's player.
// Null entries are accepted and simply turn off the features that use them.
void TableUIView::SetParts(const Parts& value) {
    anchor = value.anchor;
    fillCooldownUI = value.fillCooldownUI;
    thinkingSprites.assign(value.thinkingSprites.begin(), value.thinkingSprites.end());
    ordersContainer = value.ordersContainer;
    ordersUI = value.ordersUI;
    balloonOuterOutlineDetail = value.balloonOuterOutlineDetail;
    balloonOuterOutline = value.balloonOuterOutline;
    balloonInnerOutlineDetail = value.balloonInnerOutlineDetail;
    balloonDetailBackground = value.balloonDetailBackground;
    balloonBackground = value.balloonBackground;
    outlineBackground = value.outlineBackground;
    animation = value.animation;
    arrow = value.arrow;
    serviceFeedbackText = value.serviceFeedbackText;
    serviceFeedbackMultiplier = value.serviceFeedbackMultiplier;
    serviceFeedbackIcon = value.serviceFeedbackIcon;
    serveCompleteAnimation = value.serveCompleteAnimation;
}

void TableUIView::Awake() {
    // Both holders need their host before the first Start.
    thinkingAnimation.Setup(this);
    resizeAnimation.Setup(this);
    for (const auto& dot : thinkingSprites)
        SetShown(dot.Get(), false);
    StopCompatibleOrderAnimation();
}

// Reads the heart's own flag, so it can be true while the whole element is hidden.
bool TableUIView::TimerActive() const {
    const HeartCooldownUI* heart = fillCooldownUI.Get();
    return heart != nullptr && heart->GetGameObject()->ActiveSelf();
}

void TableUIView::SetTimerActive(bool active) {
    SetShown(fillCooldownUI.Get(), active);
}

bool TableUIView::IsTimerIncreasing() const {
    const HeartCooldownUI* heart = fillCooldownUI.Get();
    return heart != nullptr && heart->IsIncreasingAnimation();
}

void TableUIView::SetAnchor(Engine::Transform* pivot) {
    if (WorldSpaceAnchor* own = anchor.Get())
        own->SetPivot(pivot);
}

void TableUIView::SetOrdersBalloonActive(bool active) {
    SetShown(ordersUI.Get(), active);
}

void TableUIView::SetTimerFill(float ratio) {
    if (HeartCooldownUI* heart = fillCooldownUI.Get())
        heart->SetHeartFill(ratio);
}

void TableUIView::ResetTimerFill() {
    if (HeartCooldownUI* heart = fillCooldownUI.Get())
        heart->ResetFill();
}

// Changes nothing unless all four images are alive, so the balloon is not left half styled. The
// fill colour goes to the background and its tail, the outline colour to the outline and its tail;
// only the two large images change shape.
void TableUIView::ApplyBalloonLook(Engine::Color color, const std::string& shape, Engine::Color outlineColor,
                                   bool outerOutlineShown, std::optional<bool> imagesEnabled) {
    Engine::Image* background = balloonBackground.Get();
    Engine::Image* detail = balloonDetailBackground.Get();
    Engine::Image* outline = outlineBackground.Get();
    Engine::Image* inner = balloonInnerOutlineDetail.Get();
    if (background == nullptr || detail == nullptr || outline == nullptr || inner == nullptr)
        return;
    background->SetColor(color);
    detail->SetColor(color);
    background->SetSprite(shape);
    outline->SetSprite(shape);
    if (imagesEnabled) {
        for (Engine::Image* image : {background, outline, detail, inner})
            image->SetEnabled(*imagesEnabled);
    }
    SetShown(balloonOuterOutlineDetail.Get(), outerOutlineShown);
    SetShown(balloonOuterOutline.Get(), outerOutlineShown);
    inner->SetColor(outlineColor);
    outline->SetColor(outlineColor);
}

void TableUIView::SetCollectOrderBackground() {
    // The dishes float on their own backgrounds until the waiter has taken the order.
    ApplyBalloonLook(looks.collectOrderColor, looks.collectOrderShape, Engine::Color::Black(), false, false);
}

// Switches the four images back on after the collect look has switched them off.
void TableUIView::SetWaitingOrderBackground() {
    ApplyBalloonLook(looks.waitingOrderColor, looks.waitingOrderShape, looks.waitingOrderOutlineColor, false,
                     true);
}

// Passes no value for the images, so selecting a dish keeps them on or off as they were and adds
// the outer glow.
void TableUIView::SetSelectedOrderBackground() {
    ApplyBalloonLook(looks.highlightedOrderColor, looks.waitingOrderShape, Engine::Color::White(), true,
                     std::nullopt);
}

void TableUIView::StartBusyAnimation() {
    if (HeartCooldownUI* heart = fillCooldownUI.Get())
        heart->SetCanvasGroupStopped();
    thinkingAnimation.Start(ThinkingRoutine());
}

void TableUIView::StopBusyAnimation() {
    if (HeartCooldownUI* heart = fillCooldownUI.Get())
        heart->SetCanvasGroupActivated();
    thinkingAnimation.Stop();
    // Stopping the routine leaves the dots as they were at that moment, so they are hidden here.
    for (const auto& dot : thinkingSprites)
        SetShown(dot.Get(), false);
}

// With three dots, the first and second appear after 1 s, the third at 1.5 s; at 2 s the second
// and third go dark, and at 2.5 s the second returns. The cycle lasts 1.5 s and repeats until
// StopBusyAnimation.
Engine::Routine TableUIView::ThinkingRoutine() {
    co_yield Yielder::WaitOneSecond;
    // An empty list ends the routine here, before front() would read a missing element.
    if (thinkingSprites.empty())
        co_return;
    SetShown(thinkingSprites.front().Get(), true);
    while (true) {
        for (std::size_t i = 1; i < thinkingSprites.size(); ++i) {
            SetShown(thinkingSprites[i].Get(), true);
            co_yield Yielder::WaitHalfSecond;
        }
        // The first dot stays, so the group never looks as if it stopped thinking.
        for (std::size_t i = 1; i < thinkingSprites.size(); ++i)
            SetShown(thinkingSprites[i].Get(), false);
        co_yield Yielder::WaitHalfSecond;
    }
}

bool TableUIView::IsCollectClipPlaying() const {
    const Engine::Animation* player = animation.Get();
    return player != nullptr && player->IsPlaying() && player->CurrentClip() == COLLECT_CLIP;
}

void TableUIView::PlayCompatibleClip() {
    if (Engine::Animation* player = animation.Get())
        player->Play(COMPATIBLE_CLIP);
    // The request has been served. The flag therefore stays true only while a request waits for
    // the collect clip to end.
    compatible = false;
}

// The arrow appears at once, even when the clip has to wait for the collect clip.
void TableUIView::PlayCompatibleOrderAnimation() {
    EnableArrow(true);
    compatible = true;
    if (!IsCollectClipPlaying())
        PlayCompatibleClip();
}

void TableUIView::StopCompatibleOrderAnimation() {
    EnableArrow(false);
    compatible = false;
    // The collect clip is left to finish, because CollectOrderRoutine is waiting for it; clearing
    // the flag is enough to cancel the request.
    if (IsCollectClipPlaying())
        return;
    if (Engine::Animation* player = animation.Get())
        player->Stop();
}

void TableUIView::EnableArrow(bool enabled) {
    SetShown(arrow.Get(), enabled);
}

void TableUIView::StartResize(bool increasing) {
    resizeAnimation.Start(ResizeRoutine(increasing ? bigBalloonScale : smallBalloonScale));
}

void TableUIView::PlayResizeAnimation(bool increasing) {
    // Stored even when the resize starts right away, since a running collect routine reads it at
    // its end.
    updatedNullOrder = increasing;
    if (!IsCollectClipPlaying())
        StartResize(increasing);
}

// Moves from the current scale, not from the starting one, so each frame covers a share of what is
// left. The share is eased: at 0.25 s of 0.5 s, t is 0.5 and the share 0.25 * 2 = 0.5. The last
// step sets the target exactly, whatever the frame rate.
Engine::Routine TableUIView::ResizeRoutine(Engine::Vector3 target) {
    float elapsed = 0;
    while (elapsed < RESIZE_DURATION) {
        // Looked up again each frame, because the balloon may be destroyed between two yields.
        Engine::RectTransform* balloon = ordersUI.Get();
        if (balloon == nullptr)
            co_return;
        const float t = std::clamp(elapsed / RESIZE_DURATION, 0.0f, 1.0f);
        balloon->SetLocalScale(
            Engine::Vector3::LerpUnclamped(balloon->LocalScale(), target, t * t * (3 - 2 * t)));
        elapsed += Engine::Time::deltaTime();
        co_yield nullptr;
    }
    if (Engine::RectTransform* balloon = ordersUI.Get())
        balloon->SetLocalScale(target);
}

void TableUIView::PlayCollectOrderAnimation(bool nullOrder) {
    StartCoroutine(CollectOrderRoutine(nullOrder));
}

Engine::Routine TableUIView::CollectOrderRoutine(bool nullOrder) {
    // A starting value for the resize; PlayResizeAnimation may overwrite it while the clip plays.
    updatedNullOrder = nullOrder;
    if (animation)
        co_yield AnimationExtensions::PlayAndWait(animation.Get(), COLLECT_CLIP);
    // Only the last selection made while the clip played is shown.
    if (compatible) {
        PlayCompatibleOrderAnimation();
    } else {
        PlayResizeAnimation(updatedNullOrder);
    }
}

// Unlike StopCompatibleOrderAnimation, this stops the collect clip too. It leaves the arrow as it
// is, and the balloon keeps the scale the resize had reached.
void TableUIView::ResetBalloonAnimations() {
    resizeAnimation.Stop();
    if (Engine::Animation* player = animation.Get())
        player->Stop();
    compatible = false;
}

void TableUIView::UpdateServiceFeedbackText(const std::string& text, Engine::Color color) {
    if (Engine::Text* label = serviceFeedbackText.Get()) {
        label->SetText(text);
        label->SetColor(color);
    }
}

void TableUIView::UpdateServiceFeedbackIcon(const std::string& icon) {
    if (Engine::Image* image = serviceFeedbackIcon.Get())
        image->SetSprite(icon);
}

void TableUIView::UpdateServiceFeedbackMultiplierText(const std::string& text) {
    if (Engine::Text* label = serviceFeedbackMultiplier.Get())
        label->SetText(text);
}

void TableUIView::PlayServeSequenceCompleteAnimation() {
    if (HeartCooldownUI* heart = fillCooldownUI.Get())
        heart->PlayCompleteBounceAnimation();
    StartCoroutine(ServeCompleteRoutine());
}

Engine::Routine TableUIView::ServeCompleteRoutine() {
    // The banner's clip sets how long the group eats before it pays; without a banner it pays at once.
    if (Engine::Animation* banner = serveCompleteAnimation.Get()) {
        // The template leaves the banner inactive, so it is switched on before its clip plays.
        banner->GetGameObject()->SetActive(true);
        co_yield AnimationExtensions::PlayAndWait(banner);
        // Fetched anew, because the banner may have been destroyed during the wait.
        SetShown(serveCompleteAnimation.Get(), false);
    }
    serveComplete.Invoke();
}

void TableUIView::PlayCooldownIncreaseAnimation(float amount) {
    if (HeartCooldownUI* heart = fillCooldownUI.Get())
        heart->PlayIncreaseAnimation(amount);
}

void TableUIView::SetHeartGlowColor(MatchColor color) {
    HeartCooldownUI* heart = fillCooldownUI.Get();
    if (HeartCooldownUIGlow* glow = heart != nullptr ? heart->Glow() : nullptr)
        glow->SetColor(color);
}

void TableUIView::ResetHeartGlowAnimation() {
    HeartCooldownUI* heart = fillCooldownUI.Get();
    // The glow is null both when the heart is gone and when the heart has none.
    if (HeartCooldownUIGlow* glow = heart != nullptr ? heart->Glow() : nullptr) {
        glow->ResetColor();
        glow->StopAnimation();
    }
}

void TableUIView::ResetHeartCoroutine() {
    if (HeartCooldownUI* heart = fillCooldownUI.Get())
        heart->ResetCoroutine();
}

void TableUIView::Dispose() {
    WorldSpaceAnchor* own = anchor.Get();
    if (own == nullptr)
        return;
    // Forgotten before the pivot is removed, so a second Dispose returns early and later SetAnchor
    // calls do nothing. The element itself is not destroyed here.
    anchor.Reset();
    own->RemovePivot();
}
