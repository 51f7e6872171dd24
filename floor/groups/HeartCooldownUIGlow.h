#pragma once

#include <map>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "persistence/remote_config/records/SettingsEnums.h"

namespace Engine {
class Animation;
class Image;
}  // namespace Engine

/// The coloured glow behind a patience heart: a circle tinted in a group's colour, and a glow image
/// that takes the same colour at its own transparency.
class HeartCooldownUIGlow final : public Engine::Behaviour {
public:
    /// The images and the animation the template gives the element.
    struct Parts {
        Engine::Image* glow = nullptr;
        Engine::Image* circle = nullptr;
        Engine::Animation* animation = nullptr;
    };
    /// Takes the parts; the original colours are read when the element wakes.
    void SetParts(const Parts& parts);

    /// The circle takes `color`; the glow image takes its red, green and blue at its original alpha.
    void SetColor(Engine::Color color);
    /// The same with the colour of a colour-matched group; a colour without an entry changes nothing.
    void SetColor(MatchColor color);
    /// Back to the circle's colour when the element woke.
    void ResetColor();
    /// Plays the glow's default clip.
    void PlayAnimation();
    void StopAnimation();

    /// The glow image (drawn only while the heart is in its surplus band).
    Engine::Image* GlowImage() const { return glow.Get(); }
    Engine::Image* Circle() const { return circle.Get(); }
    /// The colours of the colour-matched groups.
    const std::map<MatchColor, Engine::Color>& MatchColors() const { return matchColors; }

protected:
    void Awake() override;

private:
    Engine::Weak<Engine::Image> glow;
    Engine::Weak<Engine::Image> circle;
    Engine::Weak<Engine::Animation> animation;
    Engine::Color originalColor = Engine::Color::White();
    float originalGlowAlpha = 1;
    std::map<MatchColor, Engine::Color> matchColors;
};
