/*
 * Swaps the sprites of the map and next buttons between the two faces given as template data; the
 * calls for both buttons go through the single ones.
 */
#include "service/screens/StageResultsButtons.h"

#include "engine/ui/Image.h"

namespace {

void SetFace(const Engine::Weak<Engine::Image>& image, const std::string& sprite) {
    if (auto* target = image.Get())
        target->SetSprite(sprite);
}

}  // namespace

// Has to run before the first Show call: until then there are no images, and SetFace does nothing
// without one.
void StageResultsButtons::SetParts(std::string greenSprite, std::string blueSprite, Engine::Image* mapImage,
                                   Engine::Image* nextImage) {
    green = std::move(greenSprite);
    blue = std::move(blueSprite);
    map = mapImage;
    next = nextImage;
}

void StageResultsButtons::ShowMapGreen() {
    SetFace(map, green);
}

void StageResultsButtons::ShowMapBlue() {
    SetFace(map, blue);
}

void StageResultsButtons::ShowContinueGreen() {
    SetFace(next, green);
}

void StageResultsButtons::ShowContinueBlue() {
    SetFace(next, blue);
}

void StageResultsButtons::ShowGreen() {
    ShowMapGreen();
    ShowContinueGreen();
}

void StageResultsButtons::ShowBlue() {
    ShowMapBlue();
    ShowContinueBlue();
}
