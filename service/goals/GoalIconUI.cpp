/*
 * Draws a goal star by switching two images on and off, and keeps no separate record of its state:
 * IsEmpty and IsFull read the images back. The bounce is a routine that scales the full face frame
 * by frame. EndBounce cuts it short and restores the scale, both before a new bounce and when the
 * star is disabled.
 */
#include "service/goals/GoalIconUI.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void EnableStarFace(const Engine::Weak<Engine::Image>& image, bool enabled) {
    if (Engine::Image* target = image.Get())
        target->SetEnabled(enabled);
}

bool StarFaceEnabled(const Engine::Weak<Engine::Image>& image) {
    const Engine::Image* target = image.Get();
    // A missing image counts as off, so a star without faces is neither empty nor full.
    return target != nullptr && target->Enabled();
}

}  // namespace

void GoalIconUI::SetReferences(References value) {
    emptyIcon = value.emptyIcon;
    fullIcon = value.fullIcon;
    goalText = value.goalText;
    bounceCurve = std::move(value.bounceCurve);
}

void GoalIconUI::Fill() {
    EnableStarFace(fullIcon, true);
    EnableStarFace(emptyIcon, false);
}

void GoalIconUI::Clear() {
    EnableStarFace(fullIcon, false);
    EnableStarFace(emptyIcon, true);
}

void GoalIconUI::Show() {
    // With both faces on, IsEmpty and IsFull are both true.
    EnableStarFace(fullIcon, true);
    EnableStarFace(emptyIcon, true);
    EnableGoalText(true);
}

void GoalIconUI::Hide() {
    EnableStarFace(fullIcon, false);
    EnableStarFace(emptyIcon, false);
    EnableGoalText(false);
}

void GoalIconUI::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void GoalIconUI::EnableGoalText(bool enabled) {
    if (Engine::Text* text = goalText.Get())
        text->SetEnabled(enabled);
}

void GoalIconUI::SetGoal(int value) {
    goal = value;
    if (Engine::Text* text = goalText.Get())
        text->SetText(std::to_string(value));
}

Engine::Vector3 GoalIconUI::Position() const {
    return GetTransform()->LocalPosition();
}

void GoalIconUI::SetPosition(const Engine::Vector3& value) {
    GetTransform()->SetLocalPosition(value);
}

Engine::Quaternion GoalIconUI::Rotation() const {
    return GetTransform()->LocalRotation();
}

void GoalIconUI::SetRotation(const Engine::Quaternion& value) {
    GetTransform()->SetLocalRotation(value);
}

bool GoalIconUI::IsEmpty() const {
    return StarFaceEnabled(emptyIcon);
}

bool GoalIconUI::IsFull() const {
    return StarFaceEnabled(fullIcon);
}

void GoalIconUI::FillBouncing() {
    // The old bounce must end before the scale is read below, or a half-swollen scale would be
    // stored as the resting one.
    EndBounce();
    Fill();
    if (!GetGameObject()->ActiveInHierarchy())
        return;
    if (Engine::Image* face = fullIcon.Get())
        restingScale = face->GetTransform()->LocalScale();
    bouncing = true;
    bounce = StartCoroutine(Bounce());
}

Engine::Routine GoalIconUI::Bounce() {
    const auto& keys = bounceCurve.Keys();
    // The last key's time is the bounce's length; without keys the loop is skipped and the scale
    // is restored at once.
    const float end = keys.empty() ? 0.0f : keys.back().time;
    for (float t = 0; t < end; t += Engine::Time::deltaTime()) {
        // The curve gives an absolute scale, not a factor on restingScale: a value of 1.35 sets
        // the face to 1.35 whatever its scale was before.
        if (Engine::Image* face = fullIcon.Get())
            face->GetTransform()->SetLocalScale(Engine::Vector3::One() * bounceCurve.Evaluate(t));
        co_yield nullptr;
    }
    bouncing = false;
    if (Engine::Image* face = fullIcon.Get())
        face->GetTransform()->SetLocalScale(restingScale);
}

void GoalIconUI::EndBounce() {
    // Without this check, disabling a star that never bounced would overwrite its face's own scale
    // with the initial restingScale of one.
    if (!bouncing)
        return;
    bouncing = false;
    if (bounce && bounce->Alive())
        StopCoroutine(bounce);
    bounce.reset();
    if (Engine::Image* face = fullIcon.Get())
        face->GetTransform()->SetLocalScale(restingScale);
}

void GoalIconUI::OnDisable() {
    // Switching the star off ends its routines; the face must not keep a swollen scale.
    EndBounce();
}
