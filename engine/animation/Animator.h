#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// A state-machine animation component: named states each playing one clip, per layer.
class Animator : public Behaviour {
public:
    /// Adds a state that plays the clip; the first state added is the default one.
    void AddState(const std::string& state, AnimationClip clip, int layer = 0);
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
    /// The length of the clip the layer plays, or nothing when it plays none.
    std::optional<float> CurrentClipLength(int layer = 0) const;
    /// The name of the state the layer plays, or empty.
    std::string CurrentState(int layer = 0) const;
    /// Playback position as a fraction of the clip (may exceed 1 for looping clips).
    float NormalizedTime(int layer = 0) const;
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    void SetTrigger(const std::string& name) {
        lastTrigger = name;
        triggers.Invoke(name);
    }
    const std::string& LastTrigger() const { return lastTrigger; }
    void SetBool(const std::string& name, bool value) { bools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    float GetFloat(const std::string& name) const;
    /// Uses unscaled time, so the animation runs while the game is paused.
    void SetUnscaledTime(bool value) { unscaled = value; }

    /// Raised with the event's function name when playback passes it.
    Event<const std::string&>& AnimationEvent() { return animationEvent; }
    Event<const std::string&>& Triggers() { return triggers; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Layer {
        std::map<std::string, AnimationClip> states;
        std::string defaultState;
        std::string current;
        float time = 0;
    };
    std::map<int, Layer> layers;
    float speed = 1;
    bool unscaled = false;
    std::string lastTrigger;
    std::map<std::string, bool> bools;
    std::map<std::string, float> floats;
    Event<const std::string&> animationEvent;
    Event<const std::string&> triggers;
};

/// The clip-list animation component: plays one clip at a time.
class Animation : public Behaviour {
public:
    Animation() { WantUpdates(false); }
    /// Adds a clip; the first one is the default clip.
    void AddClip(AnimationClip clip);
    bool HasClip(const std::string& name) const { return clips.count(name) > 0; }
    /// Plays the default clip from its start; false when there is none.
    bool Play();
    bool Play(const std::string& clip);
    bool IsPlaying() const { return playing; }
    void Stop();
    void Rewind();
    void Rewind(const std::string& clip);
    /// Applies the current position at once (a no-op on state here, kept for call order).
    void Sample() {}
    float Time() const { return time; }
    void SetTime(float value) { time = value; }
    std::optional<float> ClipLength(const std::string& clip) const;
    const std::string& CurrentClip() const { return current; }
    const std::string& DefaultClip() const { return defaultClip; }
    void SetUnscaledTime(bool value) { unscaled = value; }

    Event<const std::string&>& AnimationEvent() { return animationEvent; }

protected:
    void Update() override;

private:
    // Only a playing animation is called every frame.
    void SetPlaying(bool value) {
        playing = value;
        WantUpdates(value);
    }

    std::map<std::string, AnimationClip> clips;
    std::string defaultClip;
    std::string current;
    // The clip of `current` (map entries stay where they are), so a frame looks nothing up.
    const AnimationClip* currentClip = nullptr;
    float time = 0;
    bool playing = false;
    bool unscaled = false;
    Event<const std::string&> animationEvent;
};

}  // namespace Engine
