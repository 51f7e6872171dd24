#pragma once

#include <memory>
#include <string>

#include "economy/quests/model/ActiveQuestModel.h"
#include "economy/quests/trackers/DishServingsTracker.h"

/// A dish quest, whose description names the dish.
class OrderProductActiveQuestModel final : public ActiveQuestModel {
public:
    /// Throws InvalidCastException when a tracker is given that does not count a dish.
    OrderProductActiveQuestModel(QuestMapSettings settings, std::unique_ptr<IQuestTracker> tracker,
                                 IRequirementTrackerFactory* requirements);

    /// "Serve {dish} {goal} times"; empty without a tracker (the dish lies beyond the map's menu).
    std::string Description() const override;

private:
    ServeSpecificOrderProductTracker* orderTracker = nullptr;
};
