#pragma once

#include <memory>

#include "economy/quests/model/IQuestManagerModel.h"
#include "economy/quests/top_bar/IQuestManagerTopBarUIController.h"
#include "economy/quests/top_bar/IQuestManagerTopBarUIView.h"

class UIParticles;

/// Builds the quest widget's controller over a map's quest manager, with the quest points that fly to
/// the widget.
class QuestManagerTopBarUIControllerFactory {
public:
    /// `objectivePointsParticles`: the session's quest-point particles; null when it has none.
    explicit QuestManagerTopBarUIControllerFactory(UIParticles* objectivePointsParticles)
        : objectivePointsParticles(objectivePointsParticles) {}

    /// The controller follows `model` at once; `view` must outlive it.
    std::unique_ptr<IQuestManagerTopBarUIController> Create(IQuestManagerModel& model,
                                                            IQuestManagerTopBarUIView& view) const;

private:
    UIParticles* objectivePointsParticles;
};
