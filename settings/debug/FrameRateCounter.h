#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

/// The developers' frame-rate overlay: the frames drawn in each real second, in the screen's top left
/// corner, above every layer of the game. It lives on an object of its own that survives scene loads.
class FrameRateCounter final : public Engine::Component {
public:
    /// The overlay's object name.
    static constexpr const char* OBJECT_NAME = "FPSCounter";

    /// Makes the overlay the first time and answers it; later calls answer the one already made.
    static FrameRateCounter* Show();
    /// The overlay, or null before the first Show (or once destroyed).
    static FrameRateCounter* Current();

    /// The frames of the last whole real second; 0 before one has passed.
    int FramesPerSecond() const { return framesPerSecond; }
    /// What the overlay shows.
    const Engine::Text* Label() const { return label; }

protected:
    void Update() override;

private:
    Engine::Text* label = nullptr;
    int frames = 0;
    float elapsed = 0;
    int framesPerSecond = 0;
};
