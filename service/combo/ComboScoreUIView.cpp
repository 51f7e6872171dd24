/*
 * Draws the combo meter: a ring with two end caps, glows and icons, plus an animation for its
 * clips. SetRadialFill moves the ring and its cap, ApplyState switches between the normal and
 * boost looks, and PlayClip runs one clip at a time. An event inside the increase clip comes back
 * through HandleAnimationEvent and is passed on as increaseEnded. SetReferences must run first;
 * parts that are unset or destroyed are skipped.
 */
#include "service/combo/ComboScoreUIView.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/scene/GameObject.h"

namespace {

// Fills below this show no caps: a sliver of ring would sit under them.
constexpr float kCapsMinimumFill = 0.01f;

void Show(const Engine::Weak<Engine::Image>& image, bool shown) {
    if (Engine::Image* target = image.Get())
        target->GetGameObject()->SetActive(shown);
}

void Paint(const Engine::Weak<Engine::Image>& image, const Engine::Color& color) {
    if (Engine::Image* target = image.Get())
        target->SetColor(color);
}

}  // namespace

void ComboScoreUIView::SetReferences(References value) {
    // Unhooks the previous animation before it is replaced, so a second call leaves no handler on
    // the old one and no double handler on the same one.
    if (Engine::Animation* old = resizeAnimation.Get())
        old->AnimationEvent().Remove(this, &ComboScoreUIView::HandleAnimationEvent);
    radialFill = value.radialFill;
    endDetail = value.endDetail;
    startDetail = value.startDetail;
    normalIcon = value.normalIcon;
    frontSide = value.frontSide;
    glow = value.glow;
    increasingGlow = value.increasingGlow;
    glowIcon = value.glowIcon;
    resizeAnimation = value.resizeAnimation;
    shiningArea = value.shiningArea;
    boostingState = value.boostingState;
    normalState = value.normalState;
    particleTemplate = std::move(value.particleTemplate);
    comboBurstTemplate = std::move(value.comboBurstTemplate);
    // The start cap's height above the centre serves as the ring's radius, so it must sit at the
    // top when the references are set. Without it the radius is 0.
    offset = startDetail ? startDetail->GetTransform()->LocalPosition().y : 0;
    if (Engine::Animation* animation = resizeAnimation.Get())
        animation->AnimationEvent().Add(this, &ComboScoreUIView::HandleAnimationEvent);
}

// The animation can outlive this component, so the handler is taken off here.
void ComboScoreUIView::OnDestroy() {
    if (Engine::Animation* animation = resizeAnimation.Get())
        animation->AnimationEvent().Remove(this, &ComboScoreUIView::HandleAnimationEvent);
}

void ComboScoreUIView::SetRadialFill(float fill) {
    if (Engine::Image* ring = radialFill.Get())
        ring->SetFillAmount(fill);
    if (Engine::Image* follower = increasingGlow.Get())
        follower->SetFillAmount(fill);
    if (Engine::Image* cap = endDetail.Get()) {
        // The cap starts at the top and runs clockwise with the fill.
        const float angle = (90.0f - 360.0f * fill) * std::numbers::pi_v<float> / 180.0f;
        const Engine::Vector3 local = cap->GetTransform()->LocalPosition();
        cap->GetTransform()->SetLocalPosition({std::cos(angle) * offset, std::sin(angle) * offset, local.z});
    }
    // A fill of 0.005 hides both caps, while 0.01 and above shows them.
    const bool capsShown = fill >= kCapsMinimumFill;
    Show(endDetail, capsShown);
    Show(startDetail, capsShown);
}

void ComboScoreUIView::StaticSetRadialFill(float fill) {
    SetRadialFill(fill);
}

// Both looks set every part they share, so switching needs no knowledge of the previous state. The
// normal icon is the opposite of the glows and sparkles.
void ComboScoreUIView::ApplyState(const VisualState& state, bool boosting) {
    Show(glow, boosting);
    Show(glowIcon, boosting);
    if (ShiningArea* sparkles = shiningArea.Get())
        sparkles->GetGameObject()->SetActive(boosting);
    Show(normalIcon, !boosting);
    Paint(radialFill, state.FillbarColor());
    Paint(endDetail, state.FillbarColor());
    Paint(startDetail, state.FillbarColor());
    Paint(frontSide, state.FrontColor());
}

void ComboScoreUIView::SetBoostState() {
    ApplyState(boostingState, true);
    // Shows a full ring at once; the progress events of the rush then lower it.
    SetRadialFill(1);
    PlayClip(BOOST_CLIP);
}

void ComboScoreUIView::SetNormalState() {
    ApplyState(normalState, false);
}

// The duration is not used: the clip runs at its own length.
void ComboScoreUIView::PlayIncreaseAnimation(float) {
    PlayClip(INCREASE_CLIP);
}

void ComboScoreUIView::PlayReleaseAnimation() {
    PlayClip(RELEASE_CLIP);
}

void ComboScoreUIView::PlayClip(const char* clip) {
    Engine::Animation* animation = resizeAnimation.Get();
    if (animation == nullptr)
        return;
    // Stops whatever clip is running, so a new score can start the increase clip over.
    animation->Stop();
    animation->Play(clip);
}

void ComboScoreUIView::SetActive(bool active) {
    // Switches the whole game object, not just the images.
    GetGameObject()->SetActive(active);
}

void ComboScoreUIView::HandleAnimationEvent(const std::string& function) {
    // Clips may carry other events; those are ignored.
    if (function == INCREASE_ENDED_EVENT)
        IncreaseEnded();
}

void ComboScoreUIView::IncreaseEnded() {
    increaseEnded.Invoke();
}
