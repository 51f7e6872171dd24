#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioMixer;

/// A bus of a mixer that sources output to. Its loudness and pitch come from mixer parameters bound
/// to it, combined with those of its parent buses.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer, AudioMixerGroup* parent);

    const std::string& Name() const { return name; }
    /// The mixer the group belongs to, or null once that mixer is gone.
    std::shared_ptr<AudioMixer> Mixer() const { return mixer.lock(); }
    /// The bus this one feeds, or null for the mixer's master bus.
    AudioMixerGroup* Parent() const { return parent; }

    /// Makes the parameter (in decibels) part of this bus's attenuation.
    void AddVolumeParameter(std::string parameter) { volumeParameters.push_back(std::move(parameter)); }
    /// Makes the parameter (a factor) part of this bus's pitch.
    void AddPitchParameter(std::string parameter) { pitchParameters.push_back(std::move(parameter)); }

    /// The attenuation of this bus and its parents in decibels, at the current moment of the mixer.
    float VolumeDecibels() const;
    /// VolumeDecibels as a linear factor; -80 dB or less is silence.
    float Gain() const;
    /// The pitch factor of this bus and its parents.
    float Pitch() const;

private:
    std::string name;
    std::weak_ptr<AudioMixer> mixer;
    AudioMixerGroup* parent;
    std::vector<std::string> volumeParameters;
    std::vector<std::string> pitchParameters;
};

}  // namespace Engine
