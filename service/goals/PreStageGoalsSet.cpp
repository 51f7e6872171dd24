/*
 * Shows one row of stars on a single object: Clear switches the object on and sets which stars are
 * active, Fill turns the first ones full without activating them, and DesactivateAll switches the
 * whole row off.
 */
#include "service/goals/PreStageGoalsSet.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "service/goals/GoalIconUI.h"

void PreStageGoalsSet::SetParts(Engine::Canvas* canvasValue, std::vector<GoalIconUI*> icons) {
    canvas = canvasValue;
    goalsIcon.assign(icons.begin(), icons.end());
}

void PreStageGoalsSet::OnEnable() {
    if (auto* own = canvas.Get())
        own->SetEnabled(true);
}

void PreStageGoalsSet::OnDisable() {
    if (auto* own = canvas.Get())
        own->SetEnabled(false);
}

void PreStageGoalsSet::Clear(int count) {
    GetGameObject()->SetActive(true);
    for (const auto& icon : goalsIcon) {
        if (auto* star = icon.Get())
            star->SetActive(false);
    }
    // Capped at the icons there are: a count of 5 with 3 icons shows 3, and a negative count shows
    // none.
    const int shown = std::min(count, static_cast<int>(goalsIcon.size()));
    for (int i = 0; i < shown; ++i) {
        if (auto* star = goalsIcon[static_cast<std::size_t>(i)].Get()) {
            star->SetActive(true);
            // Switching a star's object off and on does not empty it, so one filled earlier is
            // reset here.
            star->Clear();
        }
    }
}

void PreStageGoalsSet::Fill(int count) {
    const int filled = std::min(count, static_cast<int>(goalsIcon.size()));
    for (int i = 0; i < filled; ++i) {
        if (auto* star = goalsIcon[static_cast<std::size_t>(i)].Get())
            star->Fill();
    }
}

void PreStageGoalsSet::DesactivateAll() {
    GetGameObject()->SetActive(false);
}
