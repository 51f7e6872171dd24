/*
 * Subscribes to the upgrade event of each listed entity and evaluates the quest again when one
 * fires. A derived class works out the progress from the entities' current state.
 */
#include "economy/quests/trackers/UpgradableEntitiesTracker.h"

#include <utility>

UpgradableEntitiesTracker::UpgradableEntitiesTracker(QuestTrackerData& data,
                                                     const Quorvane::IDateTimeProvider& dateTime,
                                                     std::string icon,
                                                     std::vector<IUpgradableEntity*> entities, float goal)
    : BaseQuestTracker(data, dateTime, std::move(icon)), entities(std::move(entities)), goal(goal) {}

void UpgradableEntitiesTracker::AddListeners() {
    for (IUpgradableEntity* entity : entities)
        tokens.push_back(entity->OnUpgrade().Add([this] { EvaluateProgress(); }));
}

void UpgradableEntitiesTracker::RemoveListeners() {
    // tokens runs parallel to entities: token i came from entity i.
    for (std::size_t i = 0; i < tokens.size() && i < entities.size(); ++i)
        entities[i]->OnUpgrade().Remove(tokens[i]);
    // Left in place, old tokens would break that pairing after the next AddListeners.
    tokens.clear();
}
