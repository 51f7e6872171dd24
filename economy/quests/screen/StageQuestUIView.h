#pragma once

#include <vector>

#include "economy/quests/screen/IStageQuestUIView.h"
#include "engine/scene/Behaviour.h"

/// The quest entries of a stage's screen: the entry views among its children.
class StageQuestUIView final : public Engine::Behaviour, public IStageQuestUIView {
public:
    const std::vector<QuestEntryUIView*>& Entries() const override { return entries; }
    /// Takes every entry view among the children, inactive ones included, in hierarchy order.
    void Reset();

private:
    std::vector<QuestEntryUIView*> entries;
};
