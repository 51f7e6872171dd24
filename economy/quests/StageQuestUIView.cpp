/*
 * Reset replaces the entry list with the QuestEntryUIView components found under its object.
 */
#include "economy/quests/StageQuestUIView.h"

#include "economy/quests/QuestEntryUIView.h"
#include "engine/scene/GameObject.h"

void StageQuestUIView::Reset() {
    entries = GetGameObject()->GetComponentsInChildren<QuestEntryUIView>(true);
}
