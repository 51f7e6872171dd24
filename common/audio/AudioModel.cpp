/*
 * Builds the music and effects models over the same settings, asset, source factory and coroutine
 * runner.
 */
#include "common/audio/AudioModel.h"

#include "foundation/providers/TimeProvider.h"

AudioModel::AudioModel(IGameSettingsModel& gameSettings, const AudioData& data,
                       AudioSourceFactory& audioSourceFactory, ICoroutineRunner* coroutineRunner)
    : music(std::make_unique<MusicModel>(gameSettings, data, audioSourceFactory, coroutineRunner)),
      sfx(std::make_unique<SoundEffectsModel>(gameSettings, data, audioSourceFactory, coroutineRunner,
                                              Quorvane::TimeProvider::Instance())) {}

AudioModel::~AudioModel() {
    Dispose();
}

// The destructor calls this too, so after an explicit call the music's Dispose runs a second time.
void AudioModel::Dispose() {
    music->Dispose();
}
