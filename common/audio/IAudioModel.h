#pragma once

#include "common/audio/IMusicModel.h"
#include "common/audio/ISoundEffectsModel.h"

/// The session's audio: its music and its sound effects.
class IAudioModel {
public:
    virtual ~IAudioModel() = default;
    /// The music, which lives as long as this model.
    virtual IMusicModel& Music() = 0;
    /// The sound effects, which live as long as this model.
    virtual ISoundEffectsModel& SFX() = 0;
    /// Stops the music and lets go of the options.
    virtual void Dispose() = 0;
};
