/*
 * Advances clip playback by frame time and raises the clip events passed on the way. Animator
 * moves every layer that has a current state, each with its own time; Animation plays a single
 * clip and asks for updates only while it runs. Both use the same event scan, which looks at the
 * interval between the old and new position.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Engine {
namespace {
// Raises the events whose time lies in (from, to], wrapping for looping clips.
void RaiseEvents(const AnimationClip& clip, float from, float to, Event<const std::string&>& out) {
    if (clip.events.empty() || to <= from)
        return;
    for (const auto& e : clip.events) {
        float t = e.time;
        if (clip.loop && clip.length > 0) {
            float cycles = std::floor(from / clip.length);
            // Starts at the cycle holding `from`. With length 1, an event at 0.25 and a step from
            // 0.9 to 1.3, base 0 gives 0.25, already passed, and base 1 gives 1.25, which is
            // raised.
            for (float base = cycles * clip.length; base + t <= to; base += clip.length) {
                if (base + t > from)
                    out.Invoke(e.function);
            }
        } else if (t > from && t <= to) {
            out.Invoke(e.function);
        } else if (from == 0 && t == 0 && to > 0) {
            out.Invoke(e.function);
        }
    }
}
}  // namespace

void Animator::AddState(const std::string& state, AnimationClip clip, int layer) {
    auto& l = layers[layer];
    if (l.defaultState.empty())
        l.defaultState = state;
    l.states[state] = std::move(clip);
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    // The default of -1 means layer 0.
    if (layer < 0)
        layer = 0;
    auto& l = layers[layer];
    auto it = l.states.find(state);
    // An unknown state leaves the current playback untouched.
    if (it == l.states.end())
        return;
    l.current = state;
    // Starting at 0.5 in a 2-second clip sets the time to 1 second.
    l.time = normalizedTime * it->second.length;
}

std::optional<float> Animator::CurrentClipLength(int layer) const {
    auto l = layers.find(layer);
    if (l == layers.end() || l->second.current.empty())
        return std::nullopt;
    // `at` finds the state because `current` is only ever set to an added one, and states are not
    // removed.
    return l->second.states.at(l->second.current).length;
}

std::string Animator::CurrentState(int layer) const {
    auto l = layers.find(layer);
    return l == layers.end() ? std::string() : l->second.current;
}

float Animator::NormalizedTime(int layer) const {
    auto l = layers.find(layer);
    if (l == layers.end() || l->second.current.empty())
        return 0;
    float len = l->second.states.at(l->second.current).length;
    // A clip without length counts as finished.
    return len > 0 ? l->second.time / len : 1.0f;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}
float Animator::GetFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
}

void Animator::OnEnable() {
    for (auto& [index, l] : layers) {
        // Only a layer that has played nothing gets its default, so enabling again resumes where
        // it was.
        if (l.current.empty() && !l.defaultState.empty()) {
            l.current = l.defaultState;
            l.time = 0;
        }
    }
}

void Animator::Update() {
    float dt = (unscaled ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    for (auto& [index, l] : layers) {
        if (l.current.empty())
            continue;
        const AnimationClip& clip = l.states.at(l.current);
        float from = l.time;
        float to = from + dt;
        // Holds a finished clip at its end, where later frames raise nothing. The max keeps a
        // start beyond the end, as from Play with a normalized time above 1, from jumping back.
        if (!clip.loop && to > clip.length)
            to = std::max(from, clip.length);
        l.time = to;
        RaiseEvents(clip, from, to, animationEvent);
    }
}

void Animation::AddClip(AnimationClip clip) {
    if (defaultClip.empty())
        defaultClip = clip.name;
    std::string name = clip.name;
    clips[name] = std::move(clip);
}

bool Animation::Play() {
    return defaultClip.empty() ? false : Play(defaultClip);
}

bool Animation::Play(const std::string& clip) {
    auto it = clips.find(clip);
    if (it == clips.end())
        return false;
    current = clip;
    currentClip = &it->second;
    time = 0;
    // A zero-length clip that does not loop never starts playing; its events at time 0 are raised
    // at once below, the -1 start letting 0 fall inside the interval.
    SetPlaying(it->second.length > 0 || it->second.loop);
    if (!playing)
        RaiseEvents(it->second, -1, 0, animationEvent);
    return true;
}

void Animation::Stop() {
    SetPlaying(false);
}
void Animation::Rewind() {
    time = 0;
}
void Animation::Rewind(const std::string& clip) {
    if (clip == current)
        time = 0;
}

std::optional<float> Animation::ClipLength(const std::string& clip) const {
    auto it = clips.find(clip);
    if (it == clips.end())
        return std::nullopt;
    return it->second.length;
}

void Animation::Update() {
    if (!playing || currentClip == nullptr)
        return;
    const AnimationClip& clip = *currentClip;
    float dt = unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    float from = time;
    float to = from + dt;
    if (!clip.loop && to >= clip.length) {
        to = clip.length;
        time = to;
        // Stopped before the events go out, so a handler may call Play and the new playback is not
        // cancelled afterwards.
        SetPlaying(false);
        RaiseEvents(clip, from, to, animationEvent);
        return;
    }
    time = to;
    RaiseEvents(clip, from, to, animationEvent);
}

}  // namespace Engine
