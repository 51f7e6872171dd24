#pragma once

namespace Engine {

class AudioClip;
class AudioSource;

/// Where playback would become sound. The engine tells it when a source starts a clip and when the
/// source stops; loudness over time can be read from the source (AudibleVolume) while it plays.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    /// The source started the clip: once over what it plays (a one-shot) or as its own clip.
    virtual void Started(const AudioSource& source, const AudioClip& clip, float volume, bool oneShot) = 0;
    /// The source stopped everything it was playing.
    virtual void Stopped(const AudioSource& source) = 0;
};

/// An output that makes no sound; the default.
class SilentAudioOutput final : public IAudioOutput {
public:
    void Started(const AudioSource&, const AudioClip&, float, bool) override {}
    void Stopped(const AudioSource&) override {}
};

}  // namespace Engine
