#pragma once

#include "persistence/remote_config/records/GameBalanceSettings.h"

/// The game's music: the saga map's and the stage's tracks, the stage's end songs and the rush.
class IMusicModel {
public:
    virtual ~IMusicModel() = default;
    /// Switches both music sources on.
    virtual void PlayMusic() = 0;
    /// Switches both music sources off.
    virtual void StopMusic() = 0;
    /// Takes the active map's music set and moves to its saga-map music over 1 second.
    virtual void UpdateActiveMap(MapVisualId visualId) = 0;
    /// Starts the saga-map music of the active map and blends to the saga-map mix over the seconds;
    /// nothing before a map is set.
    virtual void TransitionToSagaMap(float time) = 0;
    /// Starts the active map's restaurant music and blends to the stage mix over the seconds.
    virtual void TransitionToStage(float time) = 0;
    /// Fades the stage music out and the victory song in, over the seconds in all.
    virtual void TransitionToVictory(float time) = 0;
    /// Fades the stage music out and the defeat song in, over the seconds in all.
    virtual void TransitionToDefeat(float time) = 0;
    /// Ends a running fade at once: full volume, with the latest fade's song on the stage source.
    virtual void FinishTransitionToStageSnapshot() = 0;
    /// Fades the stage music out and the rush music in, over the seconds in all.
    virtual void TransitionToCombo(float time) = 0;
    /// Fades back from the rush to the map's restaurant music, over the seconds in all.
    virtual void TransitionBackToStage(float time) = 0;
    /// Stops the music and lets go of the options.
    virtual void Dispose() = 0;
};
