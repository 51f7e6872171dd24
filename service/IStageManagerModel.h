#pragma once

#include "persistence/autosave/AutosaveSources.h"

class IMapModel;

/// The stages of the saga: starts, finishes and clears them on the active map.
class IStageManagerModel : public IStageFinishedSource {
public:
    /// Extends the saved stage list to the configured stages and builds their models.
    virtual void Initialize() = 0;
    /// Stores the map on which stages are played.
    virtual void UpdateActiveMap(IMapModel* mapModel) = 0;
    virtual void Dispose() = 0;
};
