#pragma once

#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/interfaces/stages/IGroupSpawnEntrySettings.h"
#include "persistence/remote_config/interfaces/stages/IStageSettings.h"

/// Picks the groups a stage spawns: the waves of the stage's difficulty pool, one random wave after
/// another.
class ISpawnSelectorModel {
public:
    virtual ~ISpawnSelectorModel() = default;
    /// The loaded stage; null before the first LoadStage.
    virtual const IStageSettings* ActiveStage() const = 0;
    /// Keeps the stage and draws a wave of its difficulty.
    virtual void LoadStage(SettingsRef<IStageSettings> stageSettings) = 0;
    /// The next group of the active wave; after its last group, the first of a newly drawn wave.
    virtual const IGroupSpawnEntrySettings& GetNext() = 0;
    /// The active wave starts again from its first group.
    virtual void Reset() = 0;
};
