#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "persistence/autosave/AutosaveSources.h"

class IMapModel;
class IStageModel;

/// The stages of the saga: starts, finishes and clears them on the active map.
class IStageManagerModel : public IStageFinishedSource {
public:
    /// Extends the saved stage list to the configured stages and builds their models.
    virtual void Initialize() = 0;
    /// Stores the map on which stages are played.
    virtual void UpdateActiveMap(IMapModel* mapModel) = 0;
    virtual void Dispose() = 0;

    /// Every configured stage's model; the index is the stage id.
    virtual const std::vector<IStageModel*>& Stages() const = 0;
    /// The furthest unlocked stage: the one after the last stage beaten.
    virtual int HighestStage() const = 0;
    /// Every star earned: the stars of the stages below the highest stage, then raised by each gain.
    virtual int CurrentStars() const = 0;
    /// Raised when a stage beats its stored stars, with the gain; CurrentStars has grown by it.
    virtual Engine::Event<int>& OnStarsAcquired() = 0;
    /// Raised when the saga map opens.
    virtual Engine::Event<>& OnOpenSagaMap() = 0;
};
