#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Image;
}

/// The faces of the result popup's map and next buttons: green, or blue while an ad offer shows.
class StageResultsButtons final : public Engine::Behaviour {
public:
    /// Template data: the two sprites and the buttons' images.
    void SetParts(std::string greenSprite, std::string blueSprite, Engine::Image* mapImage,
                  Engine::Image* nextImage);

    void ShowMapGreen();
    void ShowMapBlue();
    void ShowContinueGreen();
    void ShowContinueBlue();
    /// Both faces green.
    void ShowGreen();
    /// Both faces blue.
    void ShowBlue();

    const std::string& Green() const { return green; }
    const std::string& Blue() const { return blue; }

private:
    std::string green;
    std::string blue;
    Engine::Weak<Engine::Image> map;
    Engine::Weak<Engine::Image> next;
};
