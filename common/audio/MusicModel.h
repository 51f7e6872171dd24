#pragma once

#include <memory>
#include <vector>

#include "common/audio/AudioData.h"
#include "common/audio/AudioSourceFactory.h"
#include "common/audio/IMusicModel.h"
#include "common/options/IGameSettingsModel.h"
#include "engine/core/Routine.h"
#include "foundation/routines/UniqueCoroutine.h"

class ICoroutineRunner;

/// Plays the music of the active map through the saga-map and stage sources, blends the mixer
/// between their snapshots and fades the stage source between songs in scaled game time. Follows
/// the music option.
class MusicModel final : public IMusicModel {
public:
    /// Subscribes to the music option and applies its current value at once.
    MusicModel(IGameSettingsModel& gameSettings, const AudioData& data,
               AudioSourceFactory& audioSourceFactory, ICoroutineRunner* coroutineRunner);
    ~MusicModel() override;
    MusicModel(const MusicModel&) = delete;
    MusicModel& operator=(const MusicModel&) = delete;

    void PlayMusic() override;
    void StopMusic() override;
    void UpdateActiveMap(MapVisualId visualId) override;
    void TransitionToSagaMap(float time) override;
    void TransitionToStage(float time) override;
    void TransitionToVictory(float time) override;
    void TransitionToDefeat(float time) override;
    void FinishTransitionToStageSnapshot() override;
    void TransitionToCombo(float time) override;
    void TransitionBackToStage(float time) override;
    void Dispose() override;

    /// The map whose music plays; Null until the first UpdateActiveMap.
    MapVisualId LastVisualId() const { return lastVisualId; }
    /// The song of the latest fade, shared by every music model.
    static const AudioData::Clip& LastFadeClip() { return lastFadeClip; }

private:
    void HandleMusicChange(bool active);
    /// The clip of the map in the list, else the list's first clip.
    AudioData::Clip MusicOf(const std::vector<AudioData::Clip>& musics) const;
    void TransitionFromStage(float time, AudioData::Clip clip);
    static Engine::Routine FadeOutIn(Engine::Weak<Engine::AudioSource> source, AudioData::Clip clip,
                                     float duration);
    static Engine::Routine Fade(Engine::Weak<Engine::AudioSource> source, float duration, float target);

    static inline AudioData::Clip lastFadeClip;

    IGameSettingsModel& gameSettings;
    const AudioData& data;
    AudioSourceFactory& audioSourceFactory;
    UniqueCoroutine fadeCoroutine;
    MapVisualId lastVisualId = MapVisualId::Null;
    bool disposed = false;
};
