/*
 * Holds stored parameter values and passes transitions on to the owning mixer, which does the
 * blending.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioMixerSnapshot::AudioMixerSnapshot(std::string name, std::weak_ptr<AudioMixer> mixer)
    : name(std::move(name)), mixer(std::move(mixer)) {}

std::optional<float> AudioMixerSnapshot::Value(const std::string& parameter) const {
    auto it = values.find(parameter);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    // The weak pointer avoids an ownership cycle with the mixer; without a mixer, nothing happens.
    if (auto owner = mixer.lock())
        owner->TransitionTo(*this, seconds);
}

}  // namespace Engine
