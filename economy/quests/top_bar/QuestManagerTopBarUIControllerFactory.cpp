/*
 * Passes the one particle source given to the factory, possibly null, to each controller it makes;
 * the caller owns the result.
 */
#include "economy/quests/top_bar/QuestManagerTopBarUIControllerFactory.h"

#include "economy/quests/top_bar/QuestManagerTopBarUIController.h"

std::unique_ptr<IQuestManagerTopBarUIController> QuestManagerTopBarUIControllerFactory::Create(
    IQuestManagerModel& model, IQuestManagerTopBarUIView& view) const {
    return std::make_unique<QuestManagerTopBarUIController>(model, view, objectivePointsParticles);
}
