#pragma once

#include <memory>
#include <vector>

#include "common/analytics/IAnalyticsManager.h"
#include "economy/quests/model/IQuestManagerModel.h"
#include "economy/quests/screen/IQuestManagerUIView.h"
#include "economy/quests/screen/IQuestsManagerUIController.h"
#include "economy/quests/screen/QuestEntryUIController.h"
#include "foundation/lazy/ILazy.h"

/// Drives the quests screen: opens and closes it with the bottom-bar panel, shows the visible quests in
/// its entries and plays the claim sequence (fade-out, slides, arrival), refusing claims while it runs.
class QuestsManagerUIController final : public IQuestsManagerUIController {
public:
    QuestsManagerUIController(IQuestManagerModel& model, Quorvane::Lazy::ILazy<IQuestManagerUIView>& view,
                              IAnalyticsManager& analytics, QuestEntryUIController::RewardText rewardText);
    QuestsManagerUIController(const QuestsManagerUIController&) = delete;
    QuestsManagerUIController& operator=(const QuestsManagerUIController&) = delete;
    ~QuestsManagerUIController() override;

    /// The entry animations running now.
    int RunningEntryAnimations() const { return entriesCoroutines; }
    void Dispose() override;

private:
    void HandleOpen(bool animate);
    void HandleClose();
    void Sync();
    void SyncEntries();
    void HandleClick(IActiveQuestModel* quest, Engine::Vector3 position);
    void HandleCompletionFinished();
    void HandleCoroutineFinished();
    IQuestManagerUIView& View();

    IQuestManagerModel& model;
    Quorvane::Lazy::ILazy<IQuestManagerUIView>& view;
    IAnalyticsManager& analytics;
    QuestEntryUIController::RewardText rewardText;
    std::vector<std::unique_ptr<QuestEntryUIController>> entries;
    int entriesCoroutines = 0;
    int removedIndex = 0;
    bool viewBound = false;
    bool disposed = false;
    Engine::EventToken openToken = 0;
    Engine::EventToken closeToken = 0;
    Engine::EventToken closeableToken = 0;
    Engine::EventToken viewCloseToken = 0;
};
