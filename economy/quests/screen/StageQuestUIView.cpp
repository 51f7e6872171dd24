/*
 * Caches the entry views under this object; hierarchy changes show after another Reset.
 */
#include "economy/quests/screen/StageQuestUIView.h"

#include "economy/quests/screen/QuestEntryUIView.h"
#include "engine/scene/GameObject.h"

void StageQuestUIView::Reset() {
    entries = GetGameObject()->GetComponentsInChildren<QuestEntryUIView>(true);
}
