#pragma once

#include <vector>

class QuestEntryUIView;

/// The quest entries shown during a stage.
class IStageQuestUIView {
public:
    virtual ~IStageQuestUIView() = default;
    virtual const std::vector<QuestEntryUIView*>& Entries() const = 0;
};
