#pragma once

#include <memory>

#include "economy/quests/model/IActiveQuestModel.h"

/// Makes the active quest of a quest's settings.
class IActiveQuestFactory {
public:
    virtual ~IActiveQuestFactory() = default;
    virtual std::unique_ptr<IActiveQuestModel> Create(const QuestMapSettings& settings) = 0;
};
