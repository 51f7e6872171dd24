/*
 * Create gets the progress tracker from the tracker factory, then chooses the quest class by
 * category.
 */
#include "economy/quests/model/ActiveQuestFactory.h"

#include "economy/quests/model/ActiveQuestModel.h"
#include "economy/quests/model/OrderProductActiveQuestModel.h"

std::unique_ptr<IActiveQuestModel> ActiveQuestFactory::Create(const QuestMapSettings& settings) {
    std::unique_ptr<IQuestTracker> tracker = trackers.Create(settings);
    switch (settings.CategoryId()) {
        case QuestCategoryId::ServeDish0:
        case QuestCategoryId::ServeDish1:
        case QuestCategoryId::ServeDish2:
        case QuestCategoryId::ServeDish3:
            return std::make_unique<OrderProductActiveQuestModel>(settings, std::move(tracker),
                                                                  requirements.get());
        default:
            // The requirement factory is null until SetRequirementFactory has run;
            // ActiveQuestModel then throws for a quest that has requirements.
            return std::make_unique<ActiveQuestModel>(settings, std::move(tracker), requirements.get());
    }
}
