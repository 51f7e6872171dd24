/*
 * Builds and drives a heart-shaped meter whose fill, colour, glow, shine and blinking follow one
 * ratio. Create assembles the inactive object and hands its parts over, and waking it draws an
 * empty heart. From then on SetHeartFill is the path by which a ratio reaches the images, both for
 * direct calls and for the increase sweep, a coroutine that feeds it step by step. While that
 * sweep runs it has the group's transparency to itself, so the blink and dimming updates check for
 * it and stand back.
 */
#include "floor/groups/HeartCooldownUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "floor/groups/HeartCooldownUIGlow.h"
#include "foundation/core/Exceptions.h"
#include "foundation/extensions/AnimationExtensions.h"
#include "foundation/providers/TimeProvider.h"
#include "persistence/remote_config/interfaces/restaurant/IFastServiceSettings.h"
#include "ui/kit/ViewBuilder.h"

namespace {

constexpr float STOPPED_ALPHA = 0.4f;
constexpr float SWEEP_WAIT_ALPHA = 0.5f;
constexpr float SWEEP_WAIT_SECONDS = 0.6f;
// The sweep stays this far inside the ordinary band; the surplus is reached by the final jump.
constexpr float SWEEP_MARGIN = 0.1f;

// The triangle wave of period 2 through 0 at t = 0 and 1 at t = ±1.
float PingPongOne(float t) {
    // The sign is dropped first, so a falling argument works too: -1.5 gives m = 1.5 and a result
    // of 0.5.
    const float m = std::fmod(std::fabs(t), 2.0f);
    return m <= 1 ? m : 2 - m;
}

Engine::AnimationClip HeartClip(const char* name, float length, bool loop = false) {
    Engine::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    return clip;
}

void SetAlpha(Engine::Image* image, float alpha) {
    if (image == nullptr)
        return;
    Engine::Color c = image->GetColor();
    c.a = alpha;
    image->SetColor(c);
}

Engine::GameObject* BuildHeart(Engine::Transform* parent) {
    return HeartCooldownUI::Create(parent)->GetGameObject();
}

}  // namespace

HeartCooldownUI* HeartCooldownUI::Create(Engine::Transform* parent, Engine::Vector2 size) {
    auto* rect = ViewBuilder::MakeRect(TEMPLATE_NAME, parent, ViewBuilder::Centered({0.5f, 0.5f}, size));
    Engine::GameObject* root = rect->GetGameObject();
    // Woken only once every part is in place.
    root->SetActive(false);
    Engine::Transform* t = root->GetTransform();

    HeartCooldownUIGlow::Parts glowParts;
    glowParts.circle = ViewBuilder::MakeImage("Circle", t, ViewBuilder::Stretch, "HeartCircle");
    glowParts.circle->SetColor({0.96f, 0.93f, 0.88f, 1});
    glowParts.glow = ViewBuilder::MakeImage("Glow", t, ViewBuilder::Stretch, "HeartGlow");
    glowParts.glow->SetColor({1, 1, 1, 0.75f});
    glowParts.animation = glowParts.circle->GetGameObject()->AddComponent<Engine::Animation>();
    glowParts.animation->AddClip(HeartClip("HeartGlowAnimation", 0.5f));
    auto* glow = root->AddComponent<HeartCooldownUIGlow>();
    // The glow reads its original colours from these images when it wakes, so they must be
    // coloured and handed over before the root is activated.
    glow->SetParts(glowParts);

    Parts parts;
    parts.glow = glow;
    parts.canvasGroup = root->AddComponent<Engine::CanvasGroup>();
    parts.heart = ViewBuilder::MakeImage("Heart", t, ViewBuilder::Stretch, "Heart");
    parts.blank = ViewBuilder::MakeImage("Blank", t, ViewBuilder::Stretch, "HeartBlank");
    SetAlpha(parts.blank, 0);
    auto* shine = ViewBuilder::MakeImage("BlueHeartShiningEffect", t, ViewBuilder::Stretch, "HeartShine");
    parts.blueHeartShiningEffect = shine->GetGameObject();
    parts.blueHeartShiningEffect->SetActive(false);
    // The heart is display only, so none of its images may catch pointer input meant for what lies
    // beneath.
    for (Engine::Image* image : {glowParts.circle, glowParts.glow, parts.heart, parts.blank, shine})
        image->SetRaycastTarget(false);
    parts.gradient = Engine::Gradient({{{0.92f, 0.25f, 0.25f, 1}, 0.0f},
                                       {{0.95f, 0.55f, 0.2f, 1}, 0.3f},
                                       {{0.98f, 0.85f, 0.3f, 1}, 0.6f},
                                       {{0.4f, 0.85f, 0.4f, 1}, 1.0f}});
    parts.overflowColor = {0.3f, 0.65f, 1.0f, 1};
    parts.animations = root->AddComponent<Engine::Animation>();
    parts.animations->AddClip(HeartClip(BLINK_ANIM, 0.5f, true));
    parts.animations->AddClip(HeartClip(BOUNCE_ANIM, 0.3f));
    parts.animations->AddClip(HeartClip(BOUNCE_COMPLETE_ANIM, 0.3f));
    parts.animations->AddClip(HeartClip(RESTORE_ANIM, 0.2f));
    parts.animations->AddClip(HeartClip(STARS_ANIM, 0.4f));

    auto* heart = root->AddComponent<HeartCooldownUI>();
    heart->SetParts(parts);
    root->SetActive(true);
    return heart;
}

void HeartCooldownUI::RegisterTemplate() {
    Engine::Resources::RegisterPrefab(TEMPLATE_NAME, &BuildHeart);
}

void HeartCooldownUI::SetParts(const Parts& parts) {
    animations = parts.animations;
    canvasGroup = parts.canvasGroup;
    glow = parts.glow;
    heart = parts.heart;
    blank = parts.blank;
    gradient = parts.gradient;
    overflowColor = parts.overflowColor;
    blueHeartShiningEffect = parts.blueHeartShiningEffect;
}

void HeartCooldownUI::Awake() {
    increaseRoutine.Setup(this);
    SetHeartFill(0);
}

void HeartCooldownUI::OnDestroy() {
    increaseRoutine.Dispose();
}

// Stores the new bands without redrawing; they show at the next SetHeartFill.
void HeartCooldownUI::UpdateThresholds(const std::vector<float>& thresholds, float surplus) {
    if (thresholds.size() != 4)
        throw Quorvane::InvalidOperationException("Invalid number of thresholds: " +
                                                  std::to_string(thresholds.size()));
    overflowThreshold = thresholds[0];
    lowThreshold = thresholds[2];
    // The colours should change where the bands do, so the keys are edited in a local list and set
    // back together. With thresholds 1, 0.6, 0.3, 0, key 1 moves to 0.3 and key 2 to 0.6.
    std::vector<Engine::GradientColorKey> keys = gradient.ColorKeys();
    if (keys.size() > 1)
        keys[1].time = thresholds[2];
    if (keys.size() > 2)
        keys[2].time = thresholds[1];
    gradient.SetColorKeys(std::move(keys));
    maximumSurplus = surplus;
}

void HeartCooldownUI::UpdateThresholds(IFastServiceSettings& settings) {
    UpdateThresholds(settings.GetThresholdsValues(), settings.MaximumSurplusTime());
}

void HeartCooldownUI::SetHeartFill(float value) {
    heartFill = value;
    const bool surplus = value > overflowThreshold;
    if (Engine::Image* image = heart.Get()) {
        if (surplus) {
            // The surplus band fills the heart afresh from empty: with a threshold of 1 and a
            // maximum surplus of 0.3, a value of 1.15 fills half. A band of no width would divide
            // by zero, so it shows a full heart.
            image->SetFillAmount(maximumSurplus > 0 ? (value - overflowThreshold) / maximumSurplus : 1);
            image->SetColor(overflowColor);
        } else {
            image->SetFillAmount(value);
            image->SetColor(gradient.Evaluate(value));
        }
    }
    if (HeartCooldownUIGlow* g = glow.Get()) {
        if (Engine::Image* glowImage = g->GlowImage())
            glowImage->SetEnabled(surplus);
    }
    if (Engine::GameObject* shine = blueHeartShiningEffect.Get())
        shine->SetActive(surplus);
    UpdateBlink(value);
}

void HeartCooldownUI::UpdateBlink(float value) {
    // The sweep calls SetHeartFill on each step; without this return those steps could stop its
    // bounce clip and clear the dimmed flag.
    if (IsIncreasingAnimation())
        return;
    Engine::Animation* animation = animations.Get();
    // An empty heart does not blink, nor does one exactly at the low threshold: with 0.3, a value
    // of 0.2 blinks and 0.3 does not.
    if (value > 0 && value < lowThreshold) {
        // Fill updates can come often, so a clip already playing is left to run.
        if (animation != nullptr && !animation->IsPlaying())
            animation->Play(BLINK_ANIM);
        return;
    }
    if (animation != nullptr)
        animation->Stop();
    stopped = false;
    UpdateCanvasGroup();
}

void HeartCooldownUI::SetCanvasGroupStopped() {
    stopped = true;
    UpdateCanvasGroup();
}

void HeartCooldownUI::SetCanvasGroupActivated() {
    stopped = false;
    UpdateCanvasGroup();
}

void HeartCooldownUI::UpdateCanvasGroup() {
    // The flag set by the caller is kept and takes effect when the sweep ends through
    // ApplyCanvasGroup.
    if (IsIncreasingAnimation())
        return;
    ApplyCanvasGroup();
}

void HeartCooldownUI::ApplyCanvasGroup() {
    if (Engine::CanvasGroup* group = canvasGroup.Get())
        group->SetAlpha(stopped ? STOPPED_ALPHA : 1);
}

bool HeartCooldownUI::IsIncreasingAnimation() const {
    if (!increaseRoutine.IsRunning())
        return false;
    // A sweep that died with the meter's deactivation never told its holder; it no longer runs.
    const Engine::Coroutine& handle = increaseRoutine.CoroutineInstance();
    return handle == nullptr || handle->Alive();
}

void HeartCooldownUI::PlayIncreaseAnimation(float amount) {
    if (IsIncreasingAnimation())
        return;
    increaseRoutine.Start(IncreaseRoutine(amount));
}

void HeartCooldownUI::PlayCompleteBounceAnimation() {
    if (Engine::Animation* animation = animations.Get())
        animation->Play(BOUNCE_COMPLETE_ANIM);
}

void HeartCooldownUI::ResetCoroutine() {
    if (Engine::Animation* animation = animations.Get())
        AnimationExtensions::ResetToFirstFrame(*animation, STARS_ANIM);
    increaseRoutine.Stop();
}

Engine::Routine HeartCooldownUI::IncreaseRoutine(float amount) {
    if (Engine::CanvasGroup* group = canvasGroup.Get())
        group->SetAlpha(SWEEP_WAIT_ALPHA);
    co_yield Engine::WaitForSeconds{SWEEP_WAIT_SECONDS};

    if (Engine::CanvasGroup* group = canvasGroup.Get())
        group->SetAlpha(1);
    if (HeartCooldownUIGlow* g = glow.Get())
        g->PlayAnimation();
    if (Engine::Animation* animation = animations.Get())
        animation->Play(BOUNCE_ANIM);
    // With a threshold of 1, an amount of 1.2 sweeps to 0.9 and jumps the rest, while 0.7 is swept
    // all the way.
    const float target = std::min(amount, overflowThreshold - SWEEP_MARGIN);
    // Read after the wait, as the fill may have been updated during it.
    const float start = heartFill;
    const float length = target - start;
    // When the fill is already at or past the target the loop is skipped, so the division by
    // length never meets zero or a negative.
    while (heartFill < target) {
        SetHeartFill(heartFill + INCREASING_SPEED * Quorvane::TimeProvider::Instance().DeltaTime());
        // The blank fades in and out once over the sweep: from 0.4 to 0.9, a fill of 0.65 gives -1
        // and full opacity, and 0.9 gives -2 and none.
        SetAlpha(blank.Get(), PingPongOne((start - heartFill) * 2 / length));
        co_yield nullptr;
    }

    SetHeartFill(amount);
    // The last step can overshoot the target and leave a little of the blank visible, so it is
    // cleared here.
    SetAlpha(blank.Get(), 0);
    co_yield AnimationExtensions::PlayAndWait(animations.Get(), STARS_ANIM);
    co_yield AnimationExtensions::PlayAndWait(animations.Get(), RESTORE_ANIM);
    // Still inside the sweep, so the dimmed look is put back directly.
    ApplyCanvasGroup();
}
