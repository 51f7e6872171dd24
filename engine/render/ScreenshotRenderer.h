#pragma once

#include <filesystem>

#include "engine/render/SoftwareRenderer.h"

namespace Engine::Render {

/// Draws the current scene state off-screen at the screen's size and writes it as a PNG. Needs no
/// window or display.
class ScreenshotRenderer {
public:
    /// Sprite styles come from `<resources>/Sprites/styles.json`.
    explicit ScreenshotRenderer(const std::filesystem::path& resourcesRoot);

    /// Renders a frame of Screen::width() × Screen::height() pixels, with the installed overlay over it,
    /// into the file; false (logged) when the surface cannot be made or the file cannot be written.
    bool Render(const std::filesystem::path& png);

    /// The renderer frames are drawn with, to set its fonts.
    SoftwareRenderer& Renderer() { return renderer; }
    /// Writes a 32-bit surface as an RGBA PNG; false when it cannot be written.
    static bool WritePng(SDL_Surface* surface, const std::filesystem::path& png);

private:
    SoftwareRenderer renderer;
};

}  // namespace Engine::Render
