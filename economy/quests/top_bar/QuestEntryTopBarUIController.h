/*
 * Binds one slot view to at most one quest at a time: SyncView moves the progress subscription,
 * and each report redraws the whole slot through Sync. The view must outlive this object, and a
 * shown quest must live until it is replaced, as both are used on the way out.
 */
#pragma once

#include "economy/quests/model/IActiveQuestModel.h"
#include "economy/quests/top_bar/IQuestEntryTopBarUIView.h"

/// Shows one visible quest in a widget slot and follows its progress.
class QuestEntryTopBarUIController {
public:
    explicit QuestEntryTopBarUIController(IQuestEntryTopBarUIView& view) : view(view) {}
    // The subscribed lambda captures this, so a copy would share a token it does not own.
    QuestEntryTopBarUIController(const QuestEntryTopBarUIController&) = delete;
    QuestEntryTopBarUIController& operator=(const QuestEntryTopBarUIController&) = delete;
    ~QuestEntryTopBarUIController() { SyncView(nullptr); }

    /// None switches the slot off.
    void SyncView(IActiveQuestModel* shown) {
        // Removing first keeps one subscription even when the same quest is passed again.
        if (quest != nullptr)
            quest->OnQuestProgress().Remove(token);
        quest = shown;
        if (quest == nullptr) {
            view.SetActive(false);
            return;
        }
        token = quest->OnQuestProgress().Add([this](IActiveQuestModel& q) { Sync(q); });
        Sync(*quest);
    }

private:
    void Sync(IActiveQuestModel& shown) {
        view.SetFill(shown.CurrentProgress(), shown.Goal());
        view.SetIcon(shown.Icon());
        view.SetCompleted(shown.IsRewardAvailable());
        view.SetActive(true);
    }

    IQuestEntryTopBarUIView& view;
    IActiveQuestModel* quest = nullptr;
    Engine::EventToken token = 0;
};
