/*
 * Builds and drives a progress bar whose stars sit at goal values. UpdateGoals sets the scale and
 * star positions and should come before any value, because values are clamped to the last goal.
 * After that the bar is either set directly or filled over frames by a routine; both paths go
 * through SetValue and share the current value.
 */
#include "service/GoalFillBarUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "service/GoalIconUI.h"

GoalFillBarUI* GoalFillBarUI::Build(const std::string& name, Engine::Transform* parent,
                                    const ViewBuilder::Placement& placement, int stars) {
    Engine::RectTransform* rect = ViewBuilder::MakeRect(name, parent, placement);
    ViewBuilder::MakeImage("Background", rect, ViewBuilder::Stretch, "White")
        ->SetColor({0.4f, 0.3f, 0.25f, 1});
    Engine::Image* fillImage = ViewBuilder::MakeImage("Fill", rect, ViewBuilder::Stretch, "White");
    fillImage->SetColor({0.95f, 0.75f, 0.3f, 1});
    fillImage->SetFillAmount(0);
    // Offsets of -150 and 150 give a width of 300, which UpdateGoals later uses to place the
    // stars.
    const float width = placement.offsetMax.x - placement.offsetMin.x;
    std::vector<GoalIconUI*> icons;
    for (int i = 0; i < stars; ++i)
        icons.push_back(
            GoalIconUI::Build("Goal" + std::to_string(i), rect, ViewBuilder::Centered({0, 0.5f}, {48, 48})));
    auto* bar = rect->GetGameObject()->AddComponent<GoalFillBarUI>();
    bar->SetParts(fillImage, width, icons);
    return bar;
}

void GoalFillBarUI::SetParts(Engine::Image* fillValue, float widthValue, std::vector<GoalIconUI*> icons) {
    fillImage = fillValue;
    width = widthValue;
    goalsIcon.assign(icons.begin(), icons.end());
}

void GoalFillBarUI::SetValue(float value) {
    current = std::clamp(value, 0.0f, maxValue);
    // The value is kept even when the image is gone; a zero maximum shows an empty bar instead of
    // dividing by zero.
    if (auto* image = fillImage.Get())
        image->SetFillAmount(maxValue > 0 ? current / maxValue : 0);
}

void GoalFillBarUI::UpdateGoals(const std::vector<int>& goals) {
    // Stars without a goal stay hidden with goal 0. Being hidden they are not empty, so
    // UpdateSlider skips them, and the goal of 0 stops the fill routine.
    for (const auto& icon : goalsIcon) {
        if (auto* star = icon.Get()) {
            star->Hide();
            star->SetGoal(0);
        }
    }
    const std::size_t n = std::min(goals.size(), goalsIcon.size());
    // The last goal becomes the full bar, so goals are expected in ascending order.
    maxValue = goals.empty() ? 1.0f : static_cast<float>(goals.back());
    for (std::size_t i = 0; i < n; ++i) {
        GoalIconUI* star = goalsIcon[i].Get();
        if (star == nullptr)
            continue;
        star->SetGoal(goals[i]);
        const float share = std::clamp(static_cast<float>(goals[i]) / maxValue, 0.0f, 1.0f);
        // Positions count from the bar's centre: with width 300 and goals 100, 200 and 400, the
        // first star has share 0.25 and lands at -75, the last at 150.
        star->GetTransform()->SetLocalPosition({width * share - width / 2, 0, 0});
        star->Clear();
    }
}

void GoalFillBarUI::UpdateSlider(int value) {
    SetValue(static_cast<float>(value));
    if (value == 0)
        return;
    for (const auto& icon : goalsIcon) {
        GoalIconUI* star = icon.Get();
        if (star != nullptr && star->IsEmpty() && star->Goal() <= value)
            star->Fill();
    }
}

void GoalFillBarUI::Fill(float value, float speed) {
    fill.Start(FillRoutine(value, speed));
}

// The routine rereads the current value every frame, which is why it carries on from here; forced
// beyond its target, it ends and sets the bar back to the target.
void GoalFillBarUI::ForceValue(float value) {
    SetValue(value);
}

Engine::Routine GoalFillBarUI::FillRoutine(float value, float speed) {
    value = std::min(value, maxValue);
    SetValue(0);
    std::size_t next = 0;
    isFilling = true;
    while (current < value) {
        SetValue(std::min(value, current + speed * Engine::Time::deltaTime()));
        // One frame can pass several goals: a step from 5 to 25 with goals 10 and 20 raises
        // indexes 0 and 1 in turn. A missing star ends the search, holding back those after it.
        while (next < goalsIcon.size()) {
            GoalIconUI* star = goalsIcon[next].Get();
            if (star == nullptr || current < static_cast<float>(star->Goal()) || star->Goal() < 1)
                break;
            ++next;
            star->Fill();
            goalReached.Invoke(static_cast<int>(next - 1));
        }
        co_yield nullptr;
    }
    isFilling = false;
    SetValue(value);
    fillEnded.Invoke();
}
