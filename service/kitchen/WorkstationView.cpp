/*
 * Shows a stove's fire, its finished-dish burst and its look for the current level. Two flags,
 * cooking and boosting, choose between the ordinary fire, the rush fire and none, and starting one
 * fire puts the other out. Parts are held weakly and checked at each use, so a missing one is
 * skipped.
 */
#include "service/kitchen/WorkstationView.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// Switches the whole object that carries the part, not just the component.
void Show(Engine::Component* part, bool shown) {
    if (part != nullptr)
        part->GetGameObject()->SetActive(shown);
}

bool Shown(const Engine::Component* part) {
    return part != nullptr && part->GetGameObject()->ActiveSelf();
}

}  // namespace

void WorkstationView::SetParts(const Parts& parts) {
    fireAnimation = parts.fireAnimation;
    comboFirePS = parts.comboFirePS;
    foodCompletePS = parts.foodCompletePS;
    foodPivot = parts.foodPivot;
    // Replaces the earlier looks and keeps the order, since a look's index is its level.
    stoves.assign(parts.stoves.begin(), parts.stoves.end());
}

Engine::Vector3 WorkstationView::Position() const {
    return GetTransform()->Position();
}

Engine::Quaternion WorkstationView::Rotation() const {
    return GetTransform()->Rotation();
}

Engine::Vector3 WorkstationView::FoodPosition() const {
    const Engine::Transform* pivot = foodPivot.Get();
    // Falls back to the stove's own position when there is no pivot.
    return pivot != nullptr ? pivot->Position() : Position();
}

void WorkstationView::PlayCookingComplete() {
    // The burst belongs to the rush; a dish finished outside one shows nothing.
    if (!boosting)
        return;
    if (Engine::ParticleSystem* burst = foodCompletePS.Get()) {
        Show(burst, true);
        burst->Play();
    }
}

void WorkstationView::PlayFireAnimation() {
    if (boosting) {
        // Puts the other fire out first, so that a switch in mid-cooking never leaves both
        // burning.
        StopFire();
        if (Engine::ParticleSystem* fire = comboFirePS.Get()) {
            Show(fire, true);
            fire->Play();
        }
    } else {
        StopComboFire();
        if (Engine::Animation* fire = fireAnimation.Get()) {
            Show(fire, true);
            fire->Play();
        }
    }
    // Set even if the fire part is missing, so a later SetBoosting still knows that a dish is
    // cooking.
    cooking = true;
}

void WorkstationView::SetBoosting(bool value) {
    // Must be stored before PlayFireAnimation, which reads it to pick the fire.
    boosting = value;
    if (cooking) {
        PlayFireAnimation();
    } else {
        StopFire();
        StopComboFire();
    }
}

void WorkstationView::StopFireAnimation() {
    StopFire();
    StopComboFire();
    cooking = false;
}

void WorkstationView::UpdateLevel(int level) {
    // A level without a look keeps the present one: with four entries, levels 0 to 3 are accepted
    // and 4 changes nothing.
    if (level < 0 || level >= static_cast<int>(stoves.size()))
        return;
    // Hides every look first, so that only the chosen one is left active.
    for (const auto& stove : stoves) {
        if (Engine::GameObject* look = stove.Get())
            look->SetActive(false);
    }
    if (Engine::GameObject* look = stoves[static_cast<size_t>(level)].Get())
        look->SetActive(true);
}

bool WorkstationView::FireShown() const {
    const Engine::Animation* fire = fireAnimation.Get();
    // The object must be active and the animation playing; Shown also rules out null before the
    // call to IsPlaying.
    return Shown(fire) && fire->IsPlaying();
}

bool WorkstationView::ComboFireShown() const {
    const Engine::ParticleSystem* fire = comboFirePS.Get();
    return Shown(fire) && fire->IsPlaying();
}

bool WorkstationView::CookingCompleteShown() const {
    const Engine::ParticleSystem* burst = foodCompletePS.Get();
    return Shown(burst) && burst->IsPlaying();
}

// Reads the level back from the scene objects, returning the lowest index whose look is active.
int WorkstationView::ShownLevel() const {
    for (size_t i = 0; i < stoves.size(); ++i) {
        if (const Engine::GameObject* look = stoves[i].Get(); look != nullptr && look->ActiveSelf())
            return static_cast<int>(i);
    }
    return -1;
}

void WorkstationView::StopFire() {
    if (Engine::Animation* fire = fireAnimation.Get()) {
        fire->Stop();
        Show(fire, false);
    }
}

void WorkstationView::StopComboFire() {
    if (Engine::ParticleSystem* fire = comboFirePS.Get()) {
        fire->Stop();
        Show(fire, false);
    }
}
