#pragma once

#include "common/stage/IStageManagerModel.h"

class IMapModel;
class IStageObjectiveUIModel;

/// The stage manager as the stage's own screens and the session see it: besides what every folder reads,
/// the map its stages are played on and the model of the objective banner.
class IStageManagerMapModel : public IStageManagerModel {
public:
    /// The objective banner shown before gameplay.
    virtual IStageObjectiveUIModel& ObjectiveUI() const = 0;
    /// Stores the map on which stages are played.
    virtual void UpdateActiveMap(IMapModel* mapModel) = 0;
};
