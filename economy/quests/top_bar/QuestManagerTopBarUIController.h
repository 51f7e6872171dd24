#pragma once

#include <memory>
#include <vector>

#include "economy/quests/model/IQuestManagerModel.h"
#include "economy/quests/top_bar/IQuestManagerTopBarUIController.h"
#include "economy/quests/top_bar/IQuestManagerTopBarUIView.h"
#include "economy/quests/top_bar/QuestEntryTopBarUIController.h"

class UIParticles;

/// The quest widget: its slots follow the visible quests, its bar the claimed count, its button opens the
/// quests screen and each quest-point particle that reaches it bounces it.
class QuestManagerTopBarUIController final : public IQuestManagerTopBarUIController {
public:
    /// `rewardParticles` may be null (no quest-point effect).
    QuestManagerTopBarUIController(IQuestManagerModel& model, IQuestManagerTopBarUIView& view,
                                   UIParticles* rewardParticles);
    QuestManagerTopBarUIController(const QuestManagerTopBarUIController&) = delete;
    QuestManagerTopBarUIController& operator=(const QuestManagerTopBarUIController&) = delete;
    ~QuestManagerTopBarUIController() override;

    void Initialize() override;
    /// Adds missing slots and refreshes them.
    void Sync();
    void Dispose() override;

private:
    void AddMissingEntries();
    void SyncEntries();
    void SyncOverallProgress();

    IQuestManagerModel& model;
    IQuestManagerTopBarUIView& view;
    UIParticles* rewardParticles;
    int flyingParticles = 0;
    std::vector<std::unique_ptr<QuestEntryTopBarUIController>> entries;
    Engine::EventToken claimedToken = 0;
    Engine::EventToken particleToken = 0;
    Engine::EventToken clickToken = 0;
    bool disposed = false;
};
