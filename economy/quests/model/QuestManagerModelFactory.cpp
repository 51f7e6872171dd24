/*
 * Assembles a map's quest manager in the order its parts depend on each other. The tracker factory
 * comes first, then the quest factory over it, then the model that uses the quest factory. The
 * model ends up owning both factories, so the caller has one object to keep.
 */
#include "economy/quests/model/QuestManagerModelFactory.h"

#include <utility>

#include "economy/quests/model/ActiveQuestFactory.h"
#include "economy/quests/model/RequirementTrackerFactory.h"
#include "economy/quests/trackers/QuestTrackerFactory.h"
#include "economy/quests/trackers/QuestsVisualDatabase.h"

std::unique_ptr<QuestManagerModel> QuestManagerModelFactory::Create(
    MapId mapId, QuestProgressData& data, IRewardManagerModel& rewardManager, IAnalyticsManager& analytics,
    ICustomerCentralModel& customerCentral, ICustomerManagerModel& customerManager,
    UpgradableEntitiesProvider cooks, IOrderProductManagerModel& orderManager,
    QuestProgressData& questProgressData, ISoftCurrencyWalletModel& softCurrencyWallet,
    const IOrderProductVisualDatabase* productsDatabase, IQuestManagerSettings& settings,
    const Quorvane::IDateTimeProvider& dateTime) {
    auto trackers = std::make_unique<QuestTrackerFactory>(
        customerCentral, customerManager, std::move(cooks), orderManager, questProgressData,
        softCurrencyWallet, productsDatabase, QuestsVisualDatabase::Instance(), dateTime);
    auto quests = std::make_unique<ActiveQuestFactory>(*trackers);
    auto model = std::make_unique<QuestManagerModel>(mapId, data, settings, *quests, analytics, rewardManager,
                                                     dateTime);
    // This factory needs the model and the model needs the quest factory, so it can only be set
    // now. That is early enough, because the model's constructor creates no quests.
    quests->SetRequirementFactory(std::make_unique<RequirementTrackerFactory>(*model));
    // Hands over ownership only; the quest factory keeps the address that the model was given.
    model->AdoptFactories(std::move(trackers), std::move(quests));
    // Nothing is tracked yet: the caller still has to call Initialize.
    return model;
}
