/*
 * Declares a map's quest manager, which serves both as a bottom bar element and as the quest model
 * that requirement trackers query. The entries in owned hold the quests, while tracked and visible
 * point to them and are rebuilt after settings updates and claims. Completed and claimed ids live
 * in a progress record held by reference, so a change made here shows in that record at once. The
 * events let listeners follow the lists, the progress and the claims.
 */
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "common/analytics/IAnalyticsManager.h"
#include "economy/quests/model/IActiveQuestFactory.h"
#include "economy/quests/model/IQuestManagerModel.h"
#include "economy/quests/trackers/IQuestTrackerFactory.h"
#include "economy/rewards/IRewardManagerModel.h"
#include "foundation/providers/IDateTimeProvider.h"
#include "persistence/records/QuestProgressData.h"
#include "ui/bottom_bar/BaseBottomBarElementModel.h"

/// One map's quests. It keeps its sets in the map's saved quest progress and never asks for a save.
class QuestManagerModel final : public BaseBottomBarElementModel, public IQuestManagerModel {
public:
    /// Throws InvalidOperationException when the settings have no entry for the map.
    QuestManagerModel(MapId mapId, QuestProgressData& data, IQuestManagerSettings& settings,
                      IActiveQuestFactory& questFactory, IAnalyticsManager& analytics,
                      IRewardManagerModel& rewardManager, const Quorvane::IDateTimeProvider& dateTime);
    // Disposing first removes the settings handler, which captures this, before the members are
    // destroyed.
    ~QuestManagerModel() override;

    BottomBarElementType Type() const override { return BottomBarElementType::Quests; }
    Engine::EventToken AddOnNotificationAvailable(std::function<void()> handler) override {
        return notificationAvailable.Add(std::move(handler));
    }
    void RemoveOnNotificationAvailable(Engine::EventToken token) override {
        notificationAvailable.Remove(token);
    }
    // The panel never withdraws its badge by itself.
    Engine::EventToken AddOnNotificationStop(std::function<void()>) override { return 0; }
    // Has nothing to remove, because the matching add stores no handler and hands out token 0.
    void RemoveOnNotificationStop(Engine::EventToken) override {}
    void EvaluateNotification() override;

    Engine::Event<>& OnDisposed() override { return disposed; }
    Engine::Event<>& OnTrackedQuestsUpdated() override { return trackedUpdated; }
    Engine::Event<>& OnVisibleQuestsUpdated() override { return visibleUpdated; }
    Engine::Event<int>& OnQuestProgress() override { return questProgress; }
    Engine::Event<int>& OnQuestProgressCompleted() override { return questCompleted; }
    Engine::Event<int, const std::vector<GenericRewardSettings>&>& OnQuestRewarded() override {
        return questRewarded;
    }
    Engine::Event<std::optional<Engine::Vector3>>& OnQuestClaimed() override { return questClaimed; }

    // Both getters return the live list, which is cleared and refilled by an evaluation. Code that
    // claims quests while looping needs its own copy.
    const Quests& TrackedQuests() const override { return tracked; }
    const Quests& VisibleQuests() const override { return visible; }
    bool HasRemainingRequirements() const override;
    bool AnyRewardAvailable() const override;
    bool AnyVisibleRewardAvailable() const override;
    IQuestManagerSettings& Settings() const override { return settings; }
    const std::set<int>& ClaimedQuests() const override { return data.ClaimedQuestsIds; }
    const std::set<int>& CompletedQuests() const override { return data.CompletedQuestsIds; }
    int TotalQuests() const override;

    // Passes no position on, so the OnQuestClaimed handlers receive an empty optional.
    void GrantReward(int id) override { GrantReward(id, std::nullopt); }
    void GrantReward(int id, std::optional<Engine::Vector3> rewardPosition) override;
    void Initialize() override;
    // Stays true after the claim, since claiming adds to the claimed set and leaves the completed
    // set alone.
    bool IsQuestComplete(int id) const override { return data.CompletedQuestsIds.contains(id); }
    bool IsQuestClaimed(int id) const override { return data.ClaimedQuestsIds.contains(id); }
    void Dispose() override;

    /// Keeps the factories the quests were made with for as long as the model lives.
    void AdoptFactories(std::unique_ptr<IQuestTrackerFactory> trackers,
                        std::unique_ptr<IActiveQuestFactory> quests) {
        // The model already refers to its quest factory by reference. Moving a unique_ptr does not
        // move the object, so that reference stays valid.
        ownedTrackerFactory = std::move(trackers);
        ownedQuestFactory = std::move(quests);
    }

private:
    // Pairs a quest with the tokens of the manager's two handlers on it, which are needed to
    // remove them when the quest is claimed or the model disposed.
    struct TrackedQuest {
        std::unique_ptr<IActiveQuestModel> quest;
        Engine::EventToken completed = 0;
        Engine::EventToken progress = 0;
    };

    /// The map's quests in configured order; InvalidOperationException when the map has no entry.
    std::vector<QuestMapSettings> MapQuests() const;
    // Retires claimed quests, fills the free slots and rebuilds tracked. It raises trackedUpdated
    // even when nothing changed.
    void EvaluateTrackedQuests();
    // Replaces the saved visible ids with those of the tracked quests whose requirement is met,
    // lowest id first.
    void EvaluateVisibleQuests();
    // Rebuilds visible from the saved ids, or starts over with EvaluateVisibleQuests when one of
    // them is no longer tracked.
    void RestoreVisibleQuests();
    // The quests returned are not started or subscribed to yet; EvaluateTrackedQuests does that.
    std::vector<std::unique_ptr<IActiveQuestModel>> GetNewQuests();
    void StartTrackingQuest(TrackedQuest& entry);
    void StopTrackingQuest(TrackedQuest& entry);
    void RaiseQuestProgressComplete(IActiveQuestModel& quest);
    void CompleteQuest(IActiveQuestModel& quest);
    double SecondsSinceStart(const IActiveQuestModel& quest) const;
    // Null when the id is not in tracked, as for a claimed quest once the lists have been rebuilt.
    IActiveQuestModel* FindTracked(int id) const;

    MapId mapId;
    // Held by reference like the services below, so it must outlive the model.
    QuestProgressData& data;
    IQuestManagerSettings& settings;
    IActiveQuestFactory& questFactory;
    IAnalyticsManager& analytics;
    IRewardManagerModel& rewardManager;
    const Quorvane::IDateTimeProvider& dateTime;
    // Members are destroyed in reverse order, so the quests go first, then the quest factory, and
    // this tracker factory after both.
    std::unique_ptr<IQuestTrackerFactory> ownedTrackerFactory;
    std::unique_ptr<IActiveQuestFactory> ownedQuestFactory;
    std::vector<TrackedQuest> owned;
    /// Claimed quests leave the lists but stay alive: a screen may still be showing them.
    std::vector<std::unique_ptr<IActiveQuestModel>> retired;
    Quests tracked;
    Quests visible;
    Engine::EventToken updateToken = 0;
    bool isDisposed = false;
    Engine::Event<> notificationAvailable;
    Engine::Event<> disposed;
    Engine::Event<> trackedUpdated;
    Engine::Event<> visibleUpdated;
    Engine::Event<int> questProgress;
    Engine::Event<int> questCompleted;
    Engine::Event<int, const std::vector<GenericRewardSettings>&> questRewarded;
    Engine::Event<std::optional<Engine::Vector3>> questClaimed;
};
