#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"

/// Routines that play on a source and end when it falls silent.
class AudioSourceExtension {
public:
    /// Plays the clip once on the source, then ends in the first frame the source plays nothing.
    static Engine::Routine PlayAndWait(Engine::AudioSource* source, std::shared_ptr<Engine::AudioClip> clip);
    /// Starts the source's own clip, then ends in the first frame the source plays nothing.
    static Engine::Routine PlayAndWait(Engine::AudioSource* source);
};
