#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Animation;
class Renderer;
}  // namespace Engine

/// The track segment that leads to a stage node: grey until the stage it leads to is unlocked.
class SagaStageTrackView : public Engine::Behaviour {
public:
    static constexpr const char* SATURATION = "_Saturation";
    static constexpr const char* SATURATE_CLIP = "SaturateFX";

    /// Every material of the segment drawn in full colour.
    void StaticSaturate();
    /// Every material of the segment drawn grey.
    void StaticDesaturate();
    /// Plays the clip that brings the colour in.
    void AnimatedSaturate();

protected:
    void Awake() override;

private:
    void SetSaturation(float value);

    Engine::Weak<Engine::Animation> animations;
    Engine::Weak<Engine::Renderer> trackRenderer;
};
