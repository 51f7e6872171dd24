#pragma once

#include <chrono>

namespace Engine::Render {

/// How long a windowed frame lasts. The game's target frame rate holds from the first frame (the
/// splash and loading screens included, which set none and would otherwise spin a core); a picture
/// that has not changed for a while drops to a low rate until it changes again or input arrives, so an
/// idle screen costs next to nothing.
class FramePacer {
public:
    /// The rate while the game has set none (a target of zero or below).
    static constexpr int DefaultFrameRate = 60;
    /// The rate once the picture has stood still for IdleAfterFrames frames.
    static constexpr int IdleFrameRate = 15;
    static constexpr int IdleAfterFrames = 30;

    /// Counts a drawn frame: an unchanged one brings the idle rate nearer, a changed one ends it.
    void FrameDrawn(bool changed);
    /// Input arrived: the next frames run at the full rate.
    void Wake();
    /// Whether the idle rate is in force.
    bool IsIdle() const { return unchangedFrames >= IdleAfterFrames; }
    /// The length of the next frame for the game's target frame rate.
    std::chrono::microseconds Interval(int targetFrameRate) const;

private:
    int unchangedFrames = 0;
};

}  // namespace Engine::Render
