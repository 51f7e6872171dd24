#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Engine {
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class LocalizationParamsManager;

/// One status panel of the result popup (failed, nice, great or wonderful): its colour, companion,
/// glow, stars, title, description with its parameters, hands and the buttons it shows.
struct StageResultStatus {
    Engine::Color mainColor = Engine::Color::White();
    Engine::Weak<Engine::Image> companion;
    Engine::Weak<Engine::Canvas> glow;
    /// May be absent.
    Engine::Weak<Engine::GameObject> stars;
    Engine::Weak<Engine::Text> title;
    Engine::Weak<Engine::Text> description;
    /// May be absent: the description then takes no values.
    Engine::Weak<LocalizationParamsManager> descriptionParamManager;
    std::vector<Engine::Weak<Engine::Image>> hands;
    std::vector<Engine::Weak<Engine::GameObject>> buttons;

    const Engine::Color& MainColor() const { return mainColor; }
    /// Switches every part of the panel on or off together.
    void SetEnable(bool enabled) const;
    /// Sets the description's "ATC" to the amount and "SGT" to the goal type's inline sprite.
    void SetDescription(int amountToComplete, const std::string& stageGoalType) const;
};
