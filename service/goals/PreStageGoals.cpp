/*
 * Picks the row of stars that fits a stage's goal count and forwards to it; Clear has to come
 * before Fill, as it chooses the set that Fill works on.
 */
#include "service/goals/PreStageGoals.h"

#include "engine/ui/Canvas.h"
#include "service/goals/PreStageGoalsSet.h"

void PreStageGoals::SetParts(Engine::Canvas* canvasValue, std::vector<PreStageGoalsSet*> setsValue) {
    canvas = canvasValue;
    sets.assign(setsValue.begin(), setsValue.end());
}

void PreStageGoals::OnEnable() {
    if (auto* own = canvas.Get())
        own->SetEnabled(true);
}

void PreStageGoals::OnDisable() {
    if (auto* own = canvas.Get())
        own->SetEnabled(false);
}

PreStageGoalsSet* PreStageGoals::SetInUse() const {
    if (lastSetIndex < 0 || lastSetIndex >= static_cast<int>(sets.size()))
        return nullptr;
    return sets[static_cast<std::size_t>(lastSetIndex)].Get();
}

void PreStageGoals::Clear(int count) {
    DesactivateAll();
    // A count of 3 selects index 2, while a count of 0 gives -1, for which SetInUse returns null.
    lastSetIndex = count - 1;
    if (PreStageGoalsSet* set = SetInUse())
        set->Clear(count);
}

void PreStageGoals::Fill(int count) {
    if (PreStageGoalsSet* set = SetInUse())
        set->Fill(count);
}

// lastSetIndex keeps its value here, so a later Fill still reaches the same set, though it is
// inactive.
void PreStageGoals::DesactivateAll() {
    for (const auto& set : sets) {
        if (auto* row = set.Get())
            row->DesactivateAll();
    }
}
