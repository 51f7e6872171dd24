#pragma once

#include <memory>

#include "economy/quests/model/QuestManagerModel.h"
#include "economy/quests/trackers/QuestTrackerFactory.h"

class ICustomerCentralModel;
class ICustomerManagerModel;
class IOrderProductManagerModel;
class IOrderProductVisualDatabase;
class ISoftCurrencyWalletModel;

/// Builds a map's quest manager with its tracker, quest and condition factories.
struct QuestManagerModelFactory {
    /// `data` keeps the quest sets and `questProgressData` the trackers' records (one record, the map's,
    /// serves both). The quests read the remote quest settings and the given clock.
    static std::unique_ptr<QuestManagerModel> Create(
        MapId mapId, QuestProgressData& data, IRewardManagerModel& rewardManager,
        IAnalyticsManager& analytics, ICustomerCentralModel& customerCentral,
        ICustomerManagerModel& customerManager, UpgradableEntitiesProvider cooks,
        IOrderProductManagerModel& orderManager, QuestProgressData& questProgressData,
        ISoftCurrencyWalletModel& softCurrencyWallet, const IOrderProductVisualDatabase* productsDatabase,
        IQuestManagerSettings& settings, const Quorvane::IDateTimeProvider& dateTime);
};
