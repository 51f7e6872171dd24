#pragma once

#include <memory>

#include "app/audio/AudioData.h"
#include "app/audio/AudioSourceFactory.h"
#include "app/audio/IAudioModel.h"
#include "app/audio/MusicModel.h"
#include "app/audio/SoundEffectsModel.h"
#include "app/options/IGameSettingsModel.h"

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
