/*
 * Runs the music on two shared sources, one for the saga map and one for the stage, and uses the
 * mixer's snapshots to decide which is heard. UpdateActiveMap stores the map id that later picks a
 * clip from the music lists. Moves between the two screens swap clip and snapshot directly, while
 * song changes within the stage go through one fade coroutine that lowers the volume, swaps the
 * clip and raises it again. The music option only enables or disables the sources.
 */
#include "common/audio/MusicModel.h"

#include <algorithm>

#include "engine/core/Time.h"

MusicModel::MusicModel(IGameSettingsModel& gameSettings, const AudioData& data,
                       AudioSourceFactory& audioSourceFactory, ICoroutineRunner* coroutineRunner)
    : gameSettings(gameSettings),
      data(data),
      audioSourceFactory(audioSourceFactory),
      fadeCoroutine(coroutineRunner) {
    gameSettings.OnMusicChange().Add(this, &MusicModel::HandleMusicChange);
    // Applies the stored option by hand, so the sources start in the right state even if the
    // player never changes it.
    HandleMusicChange(gameSettings.IsMusicActive());
}

MusicModel::~MusicModel() {
    // Dispose still uses the settings and the source factory, so both must outlive this model.
    Dispose();
}

void MusicModel::Dispose() {
    // An explicit Dispose is followed by the destructor's; the flag makes the second one do
    // nothing.
    if (disposed)
        return;
    disposed = true;
    gameSettings.OnMusicChange().Remove(this, &MusicModel::HandleMusicChange);
    fadeCoroutine.Dispose();
    StopMusic();
}

void MusicModel::HandleMusicChange(bool active) {
    if (active) {
        PlayMusic();
    } else {
        StopMusic();
    }
}

void MusicModel::PlayMusic() {
    // Either source may be null and is then skipped. Clip and volume are left as they are.
    if (auto* stage = audioSourceFactory.Stage())
        stage->SetEnabled(true);
    if (auto* sagaMap = audioSourceFactory.SagaMap())
        sagaMap->SetEnabled(true);
}

void MusicModel::StopMusic() {
    if (auto* stage = audioSourceFactory.Stage())
        stage->SetEnabled(false);
    if (auto* sagaMap = audioSourceFactory.SagaMap())
        sagaMap->SetEnabled(false);
}

void MusicModel::UpdateActiveMap(MapVisualId visualId) {
    // The id must be stored before the transition, which reads it to pick the clip.
    lastVisualId = visualId;
    TransitionToSagaMap(1);
}

// The map id serves as the list index. With three clips, id 1 gives the second, while id 7, a
// negative id or an empty slot falls back to the first. An empty list gives null.
AudioData::Clip MusicModel::MusicOf(const std::vector<AudioData::Clip>& musics) const {
    const auto index = static_cast<long long>(lastVisualId);
    if (index >= 0 && index < static_cast<long long>(musics.size()) && musics[index])
        return musics[index];
    return musics.empty() ? nullptr : musics.front();
}

void MusicModel::TransitionToSagaMap(float time) {
    if (lastVisualId == MapVisualId::Null)
        return;
    // A fade left running would go on changing the stage source's volume and clip.
    fadeCoroutine.Stop();
    if (auto* sagaMap = audioSourceFactory.SagaMap()) {
        sagaMap->SetClip(MusicOf(data.sagaMapMusics));
        sagaMap->Play();
    }
    if (data.sagaMapSnapshot)
        data.sagaMapSnapshot->TransitionTo(time);
}

void MusicModel::TransitionToStage(float time) {
    AudioData::Clip music = MusicOf(data.restaurantMusics);
    fadeCoroutine.Stop();
    if (auto* stage = audioSourceFactory.Stage()) {
        stage->SetClip(std::move(music));
        stage->Play();
    }
    if (data.stageSnapshot)
        data.stageSnapshot->TransitionTo(time);
}

void MusicModel::TransitionToVictory(float time) {
    TransitionFromStage(time, data.victory);
}

void MusicModel::TransitionToDefeat(float time) {
    TransitionFromStage(time, data.defeat);
}

void MusicModel::TransitionToCombo(float time) {
    TransitionFromStage(time, data.rushMusic);
}

void MusicModel::TransitionBackToStage(float time) {
    TransitionFromStage(time, MusicOf(data.restaurantMusics));
}

// The snapshot switches in 0 seconds because the fade itself is done on the source's volume, not
// in the mixer.
void MusicModel::TransitionFromStage(float time, AudioData::Clip clip) {
    if (data.stageSnapshot)
        data.stageSnapshot->TransitionTo(0);
    fadeCoroutine.Start(FadeOutIn(audioSourceFactory.Stage(), std::move(clip), time));
}

// The fade may be cut in either half, so both the volume and the clip are set here.
void MusicModel::FinishTransitionToStageSnapshot() {
    fadeCoroutine.Stop();
    if (auto* stage = audioSourceFactory.Stage()) {
        stage->SetVolume(1);
        stage->SetClip(lastFadeClip);
    }
}

// Each half gets half the duration: 2 seconds means 1 second out and 1 second in. The source is
// held weakly because it can be destroyed while the routine waits.
Engine::Routine MusicModel::FadeOutIn(Engine::Weak<Engine::AudioSource> source, AudioData::Clip clip,
                                      float duration) {
    // Stored before the fade-out, so that ending the fade early already finds the new song.
    lastFadeClip = clip;
    co_yield Fade(source, duration / 2, 0);
    if (!source)
        co_return;
    source->SetClip(std::move(clip));
    source->Play();
    co_yield Fade(source, duration / 2, 1);
}

// Moves the volume in a straight line from its present value, so a fade may begin at any level.
// From 1 to 0 over 0.5 seconds, 0.125 seconds in gives 0.75. A duration of 0 leaves the loop
// before the division and sets the target at once.
Engine::Routine MusicModel::Fade(Engine::Weak<Engine::AudioSource> source, float duration, float target) {
    if (!source)
        co_return;
    const float start = source->Volume();
    float elapsed = 0;
    while (true) {
        elapsed += Engine::Time::deltaTime();
        if (elapsed >= duration)
            break;
        source->SetVolume(start + (target - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_yield nullptr;
        if (!source)
            co_return;
    }
    // Sets the exact target, since the last step inside the loop falls short of it.
    if (source)
        source->SetVolume(target);
}
