#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

/// Plays a timeline of a fixed duration on scaled time; it holds while paused and holds its last frame
/// at its end, still playing.
class PlayableDirector : public Behaviour {
public:
    enum class PlayState { Paused, Playing };

    /// The timeline's length in seconds.
    double Duration() const { return duration; }
    /// Template data.
    void SetDuration(double value) { duration = value; }
    /// Seconds played so far.
    double CurrentTime() const { return time; }
    PlayState State() const { return state; }

    /// Plays from the start, or goes on from where a pause held it.
    void Play();
    /// Holds the timeline where it is.
    void Pause() { state = PlayState::Paused; }
    /// Goes back to the start and holds there.
    void Stop();

protected:
    void Update() override;

private:
    double duration = 0;
    double time = 0;
    bool started = false;
    PlayState state = PlayState::Paused;
};

}  // namespace Engine
