/*
 * Combines the mixer parameters bound to a bus with those of its parents, walking up to the master
 * bus at each read. Decibels add and pitch factors multiply, so a bus with no parameters changes
 * nothing.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer, AudioMixerGroup* parent)
    : name(std::move(name)), mixer(std::move(mixer)), parent(parent) {}

float AudioMixerGroup::VolumeDecibels() const {
    // The lock keeps the mixer alive during the walk. Once it is gone the result is 0 dB, a gain
    // of 1.
    auto owner = mixer.lock();
    float decibels = 0;
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->parent) {
        if (!owner)
            break;
        for (const auto& parameter : group->volumeParameters)
            decibels += owner->ParameterValue(parameter);
    }
    return decibels;
}

float AudioMixerGroup::Gain() const {
    const float decibels = VolumeDecibels();
    // For example, -6 dB on a bus and -14 dB on its parent make -20 dB, a factor of 0.1.
    return decibels <= -80.0f ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::Pitch() const {
    auto owner = mixer.lock();
    float pitch = 1;
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->parent) {
        if (!owner)
            break;
        for (const auto& parameter : group->pitchParameters)
            pitch *= owner->ParameterValue(parameter);
    }
    return pitch;
}

}  // namespace Engine
