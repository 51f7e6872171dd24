#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Animation;
}

/// The HUD's top bar, sliding in and out with two clips of its clip-list animation (on the same
/// object). While a clip plays the bar moves between its authored place and one bar height above it.
class TopBarUIView : public Engine::Behaviour {
public:
    static constexpr const char* SLIDE_IN_CLIP = "TopBar@SlideInAnimation";
    static constexpr const char* SLIDE_OUT_CLIP = "TopBar@SlideOutAnimation";

    /// Plays the slide-in clip.
    virtual void Show();
    /// Plays the slide-out clip.
    virtual void Hide();

    Engine::Animation* SlideAnimation() const { return slideAnimation.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Weak<Engine::Animation> slideAnimation;
    Engine::Vector2 shownPosition;
    bool hasShownPosition = false;
};
