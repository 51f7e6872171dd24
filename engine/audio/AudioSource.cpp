/*
 * Tracks playback by start times alone: a sound lasts until the real-time clock passes its start
 * plus the clip's length, and no callback marks the end. Play and PlayOneShot note a start, then
 * tell the journal and after it the output. Stop and disabling both go through Silence, which
 * forgets the starts and reports a single stop. The public queries add the active-and-enabled
 * check that ClipSounding and Sounding leave out.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Engine {

double AudioSource::Now() {
    return Time::realtimeSinceStartupAsDouble();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // Setting the same clip again must not cut off its playback.
    if (value == clip)
        return;
    clip = std::move(value);
    clipStart.reset();
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled())
        return;
    // Overwriting the start makes a repeated Play restart the clip from zero.
    clipStart = Now();
    Record(AudioJournalEntry::Kind::Play, clip.get(), volume);
    AudioOutput::Current().Started(*this, *clip, volume, false);
}

void AudioSource::Stop() {
    Silence();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled())
        return;
    Sounding();  // drops the one-shots that have ended
    oneShots.push_back(Voice{oneShot, Now()});
    const float played = volume * volumeScale;
    Record(AudioJournalEntry::Kind::PlayOneShot, oneShot.get(), played);
    AudioOutput::Current().Started(*this, *oneShot, played, true);
}

bool AudioSource::ClipSounding() const {
    // The length check also keeps an empty clip from looping forever and protects the fmod in
    // PlaybackTime from a zero divisor.
    if (!clipStart || !clip || clip->Length() <= 0)
        return false;
    return loop || Now() - *clipStart < clip->Length();
}

bool AudioSource::Sounding() const {
    const double now = Now();
    // Pruning inside a const query is why oneShots is mutable.
    std::erase_if(oneShots, [now](const Voice& v) { return now - v.start >= v.clip->Length(); });
    return ClipSounding() || !oneShots.empty();
}

bool AudioSource::IsPlayingClip() const {
    return IsActiveAndEnabled() && ClipSounding();
}

bool AudioSource::IsPlaying() const {
    return IsActiveAndEnabled() && Sounding();
}

float AudioSource::PlaybackTime() const {
    if (!IsPlayingClip())
        return 0;
    const double elapsed = Now() - *clipStart;
    // A looping 2 s clip reads 1 five seconds after its start.
    return static_cast<float>(loop ? std::fmod(elapsed, clip->Length()) : elapsed);
}

float AudioSource::AudibleVolume() const {
    if (!IsPlayingClip())
        return 0;
    return output ? volume * output->Gain() : volume;
}

void AudioSource::OnEnable() {
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Silence();
}

void AudioSource::Silence() {
    // Must be asked before the clearing, which would make the answer false; a source whose sounds
    // have already run out reports no stop.
    const bool wasSounding = Sounding();
    clipStart.reset();
    oneShots.clear();
    if (!wasSounding)
        return;
    Record(AudioJournalEntry::Kind::Stop, nullptr, volume);
    AudioOutput::Current().Stopped(*this);
}

void AudioSource::Record(AudioJournalEntry::Kind kind, const AudioClip* played, float playedVolume) const {
    AudioJournalEntry entry;
    entry.kind = kind;
    entry.frame = Time::frameCount();
    entry.time = Now();
    entry.sourceId = InstanceId();
    entry.source = GetGameObject() != nullptr ? GetGameObject()->Name() : std::string();
    entry.clip = played != nullptr ? played->Name() : std::string();
    entry.volume = playedVolume;
    entry.pitch = pitch;
    entry.loop = kind == AudioJournalEntry::Kind::Play && loop;
    entry.group = output ? output->Name() : std::string();
    AudioJournal::Record(std::move(entry));
}

}  // namespace Engine
