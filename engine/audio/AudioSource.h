#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Plays clips: its own clip (started by Play, optionally looping) and any number of one-shots over
/// it. Playback runs in real time, so pausing the game clock does not hold a sound; a sound ends
/// when its clip's length has passed. Only an active and enabled source plays: disabling it stops
/// everything, and enabling it with PlayOnAwake starts its clip again. Every start and stop is
/// recorded in the AudioJournal and told to the AudioOutput.
class AudioSource : public Behaviour {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Takes a clip; a different one stops the clip playing now (one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> value);
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// The pitch factor the output plays the source at; 1 by default. Clips keep their length.
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    /// Whether becoming active and enabled starts the clip.
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    /// The mixer bus the source outputs to, or null for none.
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return output; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> value) { output = std::move(value); }

    /// Starts the clip from its beginning; nothing without a clip or while not active and enabled.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// Plays the clip once at volume × the scale, over whatever plays; nothing for a missing clip or
    /// while not active and enabled.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

    /// True while the clip or any one-shot is still sounding.
    bool IsPlaying() const;
    /// True while the source's own clip (not a one-shot) is sounding.
    bool IsPlayingClip() const;
    /// Seconds into the clip that plays, or 0.
    float PlaybackTime() const;
    /// The clip's loudness as heard: volume × the output bus's gain, 0 when the clip does not play.
    float AudibleVolume() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double start = 0;
    };

    static double Now();
    // What still sounds, whether or not the source is active now.
    bool ClipSounding() const;
    bool Sounding() const;
    void Record(AudioJournalEntry::Kind kind, const AudioClip* played, float playedVolume) const;
    // Ends everything that sounds and tells the journal and the output when something did.
    void Silence();

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> output;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    std::optional<double> clipStart;
    mutable std::vector<Voice> oneShots;
};

}  // namespace Engine
