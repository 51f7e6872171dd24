#pragma once

/// The quests' screen.
class IQuestManagerUIView {
public:
    virtual ~IQuestManagerUIView() = default;
};
