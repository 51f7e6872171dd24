#pragma once

/// The quests of a map.
class IQuestManagerModel {
public:
    virtual ~IQuestManagerModel() = default;
};
