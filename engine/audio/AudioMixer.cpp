/*
 * Computes parameter values on demand from an override, a target snapshot and the clock. Declaring
 * parameters and adding snapshots sets up the data; TransitionTo then stores only starting values,
 * a target and a start time. Each read goes through ParameterValue to SnapshotValue, which blends
 * by Progress. An override hides the blend without stopping it, so clearing it shows the value the
 * blend has reached by then.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    auto mixer = std::make_shared<AudioMixer>(Key{}, std::move(name));
    // The master bus must be first in the list: Master and the default parent in AddGroup take the
    // front.
    mixer->groups.push_back(std::make_shared<AudioMixerGroup>("Master", mixer, nullptr));
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string groupName, AudioMixerGroup* parent) {
    auto group = std::make_shared<AudioMixerGroup>(std::move(groupName), weak_from_this(),
                                                   parent != nullptr ? parent : groups.front().get());
    groups.push_back(group);
    return group;
}

// With duplicate names, the one added first is returned.
std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& groupName) const {
    for (const auto& group : groups) {
        if (group->Name() == groupName)
            return group;
    }
    return nullptr;
}

// Declaring again reuses the entry, so an override survives as long as the parameter stays
// exposed. Hiding it drops the override, since ClearFloat would refuse the name afterwards.
void AudioMixer::AddParameter(const std::string& parameter, float defaultValue, bool exposed) {
    Parameter& declared = parameters[parameter];
    declared.defaultValue = defaultValue;
    declared.exposed = exposed;
    if (!exposed)
        declared.override.reset();
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::AddSnapshot(std::string snapshotName) {
    auto snapshot = std::make_shared<AudioMixerSnapshot>(std::move(snapshotName), weak_from_this());
    snapshots.push_back(snapshot);
    // Only the first snapshot finds no target. No blend is started, so its values hold at once.
    if (target == nullptr)
        target = snapshot.get();
    return snapshot;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::FindSnapshot(const std::string& snapshotName) const {
    for (const auto& snapshot : snapshots) {
        if (snapshot->Name() == snapshotName)
            return snapshot;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto it = parameters.find(parameter);
    if (it == parameters.end() || !it->second.exposed)
        return false;
    it->second.override = value;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    auto it = parameters.find(parameter);
    if (it == parameters.end() || !it->second.exposed)
        return false;
    it->second.override.reset();
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    auto it = parameters.find(parameter);
    if (it == parameters.end() || !it->second.exposed)
        return std::nullopt;
    return ParameterValue(parameter);
}

bool AudioMixer::IsOverridden(const std::string& parameter) const {
    auto it = parameters.find(parameter);
    return it != parameters.end() && it->second.override.has_value();
}

float AudioMixer::ParameterValue(const std::string& parameter) const {
    auto it = parameters.find(parameter);
    if (it == parameters.end())
        return 0;
    if (it->second.override)
        return *it->second.override;
    return SnapshotValue(parameter, it->second);
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
    // A snapshot whose mixer is gone gives null here and is ignored too.
    if (snapshot.Mixer().get() != this)
        return;
    std::map<std::string, float> current;
    // Taken before target, start time and length change, because SnapshotValue reads all of them.
    // A blend interrupted halfway thus goes on from its halfway values without a jump. Overrides
    // are left out, so they do not leak into the blend.
    for (const auto& [parameter, declared] : parameters)
        current[parameter] = SnapshotValue(parameter, declared);
    from = std::move(current);
    target = &snapshot;
    transitionStart = Now();
    transitionLength = seconds > 0 ? seconds : 0;
}

double AudioMixer::Now() const {
    return updateMode == UpdateMode::Normal ? Time::timeAsDouble() : Time::realtimeSinceStartupAsDouble();
}

// The share of the blend that is done, from 0 to 1. A length of 0 counts as finished, which also
// keeps the division below valid.
float AudioMixer::Progress() const {
    if (transitionLength <= 0)
        return 1.0f;
    const double elapsed = Now() - transitionStart;
    return static_cast<float>(std::clamp(elapsed / transitionLength, 0.0, 1.0));
}

// Blends from the stored start to the target's value, or to the default where the target stores
// none. From -20 to 0 over 2 s, after 0.5 s the progress is 0.25 and the value -20 + 20 * 0.25 =
// -15.
float AudioMixer::SnapshotValue(const std::string& parameter, const Parameter& declared) const {
    float end = declared.defaultValue;
    if (target != nullptr) {
        if (auto stored = target->Value(parameter))
            end = *stored;
    }
    const float progress = Progress();
    if (progress >= 1.0f)
        return end;
    // A parameter declared after the transition began has no stored start and blends from its
    // default.
    auto start = from.find(parameter);
    const float begin = start != from.end() ? start->second : declared.defaultValue;
    return begin + (end - begin) * progress;
}

}  // namespace Engine
