#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class AudioMixer;

/// A stored set of parameter values of a mixer that the mixer can blend to.
class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(std::string name, std::weak_ptr<AudioMixer> mixer);

    const std::string& Name() const { return name; }
    std::shared_ptr<AudioMixer> Mixer() const { return mixer.lock(); }

    /// Stores the parameter's value in this snapshot.
    void SetValue(const std::string& parameter, float value) { values[parameter] = value; }
    /// The stored value, or nothing when the snapshot leaves the parameter at its default.
    std::optional<float> Value(const std::string& parameter) const;

    /// Blends the mixer from where it is now to this snapshot over the seconds (0: at once).
    void TransitionTo(float seconds);

private:
    std::string name;
    std::weak_ptr<AudioMixer> mixer;
    std::map<std::string, float> values;
};

}  // namespace Engine
