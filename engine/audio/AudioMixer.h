#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

namespace Engine {

/// A mixer: buses, named float parameters and snapshots it blends between.
///
/// A parameter's value comes from the snapshots: the first snapshot added is where the mixer starts,
/// and TransitionTo blends every parameter linearly from its value at that moment to the target
/// snapshot's over the given time. An exposed parameter can also be set from code, which overrides
/// the snapshots until it is cleared. Values are computed from the clock when read, so a blend needs
/// no per-frame work; in the normal update mode it follows scaled game time and stands still while
/// the time scale is 0.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    /// Lets only Create construct a mixer, which must live in a shared pointer.
    class Key {
        friend class AudioMixer;
        Key() = default;
    };
    AudioMixer(Key, std::string name) : name(std::move(name)) {}

    /// A mixer with a master bus named "Master".
    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::string& Name() const { return name; }
    UpdateMode GetUpdateMode() const { return updateMode; }
    void SetUpdateMode(UpdateMode value) { updateMode = value; }

    const std::shared_ptr<AudioMixerGroup>& Master() const { return groups.front(); }
    /// Adds a bus feeding the parent (the master bus when none is given).
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string groupName, AudioMixerGroup* parent = nullptr);
    /// The bus of the name, or null.
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& groupName) const;

    /// Declares a parameter with the value it has in snapshots that do not store it; an exposed one
    /// can be set, cleared and read by name. Declaring it again replaces default and exposure.
    void AddParameter(const std::string& parameter, float defaultValue, bool exposed);
    /// Adds a snapshot; the first one is where the mixer starts.
    std::shared_ptr<AudioMixerSnapshot> AddSnapshot(std::string snapshotName);
    /// The snapshot of the name, or null.
    std::shared_ptr<AudioMixerSnapshot> FindSnapshot(const std::string& snapshotName) const;

    /// Overrides an exposed parameter; false (and nothing changes) for a name that is not exposed.
    bool SetFloat(const std::string& parameter, float value);
    /// Hands an exposed parameter back to the snapshots; false for a name that is not exposed.
    bool ClearFloat(const std::string& parameter);
    /// The current value of an exposed parameter, or nothing for a name that is not exposed.
    std::optional<float> GetFloat(const std::string& parameter) const;
    /// True while code overrides the exposed parameter.
    bool IsOverridden(const std::string& parameter) const;

    /// The current value of any declared parameter, exposed or not; 0 for an unknown name.
    float ParameterValue(const std::string& parameter) const;

    /// Starts blending to the snapshot over the seconds; 0 or less switches at once. A snapshot of
    /// another mixer is ignored.
    void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);
    /// The snapshot of the latest transition (or the starting one), or null when there is none.
    const AudioMixerSnapshot* TargetSnapshot() const { return target; }
    /// True while a blend has not reached its snapshot.
    bool IsTransitioning() const { return Progress() < 1.0f; }

private:
    struct Parameter {
        float defaultValue = 0;
        bool exposed = false;
        std::optional<float> override;
    };

    double Now() const;
    float Progress() const;
    float SnapshotValue(const std::string& parameter, const Parameter& declared) const;

    std::string name;
    UpdateMode updateMode = UpdateMode::Normal;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
    std::vector<std::shared_ptr<AudioMixerSnapshot>> snapshots;
    std::map<std::string, Parameter> parameters;
    std::map<std::string, float> from;  // the blended values when the latest transition began
    const AudioMixerSnapshot* target = nullptr;
    double transitionStart = 0;
    float transitionLength = 0;
};

}  // namespace Engine
