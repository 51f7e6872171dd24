/*
 * Draws the current scene to a PNG and decodes that same file, so callers inspect the pixels that
 * reached the disk.
 */
#include "engine/testing/FrameCapture.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/render/ScreenshotRenderer.h"

namespace Testing {

Frame CaptureFrame(const std::filesystem::path& folder, const std::filesystem::path& glyphFont) {
    const auto png = folder / "frame.png";
    Engine::Render::ScreenshotRenderer renderer(VELMORA_RESOURCES_DIR);
    if (!glyphFont.empty())
        renderer.Renderer().SetGlyphFontFile(glyphFont);
    if (!renderer.Render(png))
        return Frame{};
    return ReadFrame(png);
}

Frame ReadFrame(const std::filesystem::path& png) {
    Frame frame;
    int channels = 0;
    // Asking for 4 channels gives four bytes per pixel whatever the PNG holds, the stride
    // Frame::At uses.
    frame.data = {stbi_load(png.string().c_str(), &frame.width, &frame.height, &channels, 4),
                  stbi_image_free};
    return frame;
}

}  // namespace Testing
