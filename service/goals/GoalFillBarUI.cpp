#include "service/goals/GoalFillBarUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "service/goals/GoalIconUI.h"

void GoalFillBarUI::SetReferences(References value) {
    canvas = value.canvas;
    slider = value.slider;
    fillRect = value.fillRect;
    goalsIcon = std::move(value.goalsIcon);
    placedGoals = 0;
    if (Engine::Canvas* own = canvas.Get())
        own->SetEnabled(IsActiveAndEnabled());
}

void GoalFillBarUI::OnEnable() {
    if (Engine::Canvas* own = canvas.Get())
        own->SetEnabled(true);
}

void GoalFillBarUI::OnDisable() {
    if (Engine::Canvas* own = canvas.Get())
        own->SetEnabled(false);
    // A fill ends with the bar's routines when the bar is switched off.
    filling = false;
}

float GoalFillBarUI::Value() const {
    const Engine::Slider* bar = slider.Get();
    return bar != nullptr ? bar->Value() : 0.0f;
}

float GoalFillBarUI::MaxValue() const {
    const Engine::Slider* bar = slider.Get();
    return bar != nullptr ? bar->MaxValue() : 0.0f;
}

void GoalFillBarUI::SetValue(float value) {
    Engine::Slider* bar = slider.Get();
    if (bar == nullptr)
        return;
    bar->SetValue(value);
    // The engine's slider drives no graphic: the fill shows the slider's share itself.
    if (Engine::Image* fill = fillRect.Get())
        fill->SetFillAmount(bar->NormalizedValue());
}

void GoalFillBarUI::UpdateGoals(const std::vector<int>& goals) {
    HideAllGoals();
    Engine::Slider* bar = slider.Get();
    const auto* rect =
        bar != nullptr ? dynamic_cast<const Engine::RectTransform*>(bar->GetTransform()) : nullptr;
    const Engine::Rect area = rect != nullptr ? rect->Rect() : Engine::Rect();
    // The stars lie on the bar's middle line, half the bar's height in from each end.
    const Engine::Vector3 start{area.XMin(), area.YMin() + area.height / 2, 0};
    const Engine::Vector3 end{area.XMax(), area.YMax() - area.height / 2, 0};
    placedGoals = std::min(goals.size(), goalsIcon.size());
    const int last = goals.empty() ? 1 : goals.back();
    if (bar != nullptr) {
        bar->SetMinValue(0);
        bar->SetMaxValue(static_cast<float>(last));
    }
    for (std::size_t i = 0; i < placedGoals; ++i) {
        GoalIconUI* icon = goalsIcon[i];
        icon->SetGoal(goals[i]);
        // A last goal of 0 would divide by zero: its stars all stand at the start.
        const float share =
            last > 0 ? std::clamp(static_cast<float>(goals[i]) / static_cast<float>(last), 0.0f, 1.0f) : 0.0f;
        icon->SetPosition(start + (end - start) * share);
        icon->Clear();
        icon->EnableGoalText(true);
    }
}

void GoalFillBarUI::UpdateSlider(int value) {
    SetValue(static_cast<float>(value));
    if (value == 0)
        return;
    for (GoalIconUI* icon : goalsIcon) {
        if (icon->IsEmpty() && icon->Goal() <= value)
            icon->Fill();
    }
}

void GoalFillBarUI::Fill(float value, float speed) {
    if (fill)
        StopCoroutine(fill);
    filling = false;
    fill = StartCoroutine(FillRoutine(value, speed));
}

Engine::Routine GoalFillBarUI::FillRoutine(float value, float speed) {
    value = std::min(value, MaxValue());
    SetValue(0);
    std::size_t next = 0;
    filling = true;
    while (Value() < value) {
        // A speed of 0 or less would never get there: such a fill ends at once.
        const float step = speed > 0 ? speed * Engine::Time::deltaTime() : value;
        SetValue(std::min(Value() + step, value));
        // Only the stars placed for the current goals count; the others keep goals of earlier stages.
        while (next < placedGoals && Value() >= static_cast<float>(goalsIcon[next]->Goal()) &&
               goalsIcon[next]->Goal() >= 1) {
            const int reached = static_cast<int>(next++);
            goalsIcon[static_cast<std::size_t>(reached)]->FillBouncing();
            goalReached.Invoke(reached);
        }
        co_yield nullptr;
    }
    filling = false;
    SetValue(value);
    fillEnded.Invoke();
}

void GoalFillBarUI::ForceValue(float value) {
    SetValue(value);
}

void GoalFillBarUI::ClearAllGoals() {
    for (GoalIconUI* icon : goalsIcon)
        icon->Clear();
}

void GoalFillBarUI::HideAllGoals() {
    for (GoalIconUI* icon : goalsIcon)
        icon->Hide();
}
