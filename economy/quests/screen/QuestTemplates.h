#pragma once

/// Registers the quests screen's template, "QuestManagerUIView": three entries in their slots, the bar of
/// claimed quests and the close button.
struct QuestTemplates {
    static constexpr int ENTRY_COUNT = 3;
    static void Register();
};
