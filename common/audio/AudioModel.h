#pragma once

#include <memory>

#include "common/audio/AudioData.h"
#include "common/audio/AudioSourceFactory.h"
#include "common/audio/IAudioModel.h"
#include "common/audio/MusicModel.h"
#include "common/audio/SoundEffectsModel.h"
#include "common/options/IGameSettingsModel.h"

class ICoroutineRunner;

/// The session's music and sound effects, over the process's audio sources.
class AudioModel final : public IAudioModel {
public:
    /// Builds the music model, then the sound effects with the framework's frame clock.
    AudioModel(IGameSettingsModel& gameSettings, const AudioData& data,
               AudioSourceFactory& audioSourceFactory, ICoroutineRunner* coroutineRunner);
    ~AudioModel() override;

    IMusicModel& Music() override { return *music; }
    ISoundEffectsModel& SFX() override { return *sfx; }
    /// Disposes the music; the sound effects stay usable.
    void Dispose() override;

private:
    std::unique_ptr<MusicModel> music;
    std::unique_ptr<SoundEffectsModel> sfx;
};
