#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// A particle effect reduced to its timing: once played it runs for its duration of game time and
/// then stops by itself, unless it loops. Playing and stopping reach the particle systems below it
/// too, as the effect's parts.
class ParticleSystem : public Behaviour {
public:
    ParticleSystem() { WantUpdates(false); }
    /// Seconds one cycle lasts.
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value < 0 ? 0 : value; }
    /// Whether it starts over at the end of a cycle instead of stopping.
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    /// Starts from the beginning; with children, every particle system below it as well.
    void Play(bool withChildren = true);
    /// Stops; with children, every particle system below it as well.
    void Stop(bool withChildren = true);
    /// Played and not yet stopped, by itself or by its end.
    bool IsPlaying() const { return playing; }
    /// Raised when a played cycle ends by itself (a looping effect never does); Stop raises nothing.
    Event<>& OnStopped() { return stopped; }
    /// The size each particle starts with, per axis (across, along, depth).
    const Vector3& StartSize() const { return startSize; }
    void SetStartSize(const Vector3& value) { startSize = value; }
    /// The turn each particle starts with around the view axis, in radians.
    float StartRotation() const { return startRotation; }
    void SetStartRotation(float value) { startRotation = value; }
    /// Seconds played in the current cycle.
    float Time() const { return time; }

protected:
    void Update() override;
    /// A switched-off effect stops.
    void OnDisable() override { SetPlaying(false); }

private:
    // Only a playing effect is called every frame.
    void SetPlaying(bool value) {
        playing = value;
        WantUpdates(value);
    }

    float duration = 1;
    bool loop = false;
    bool playing = false;
    float time = 0;
    Vector3 startSize{1, 1, 1};
    float startRotation = 0;
    Event<> stopped;
};

/// The drawing side of a particle system: its place in the draw order and its material.
class ParticleSystemRenderer : public Renderer {};

}  // namespace Engine
