#pragma once

#include <memory>

#include "common/audio/AudioData.h"

/// The authored audio content: the asset "AudioData" (mixer, snapshots, clips) and the templates
/// "SagaMapAudioSource", "StageAudioSource", "SoundEffectsAudioSource",
/// "PositionalSoundEffectsAudioSource" and "PoolableAudioSource", whose sources output to the
/// asset's mixer.
class AudioTemplates {
public:
    /// Builds the asset and registers the five templates; a later call starts over with new ones.
    static void Register();
    /// The asset "AudioData", or null before Register.
    static std::shared_ptr<AudioData> LoadAudioData();
};
