/*
 * Draws one frame into a temporary SDL surface in memory, lets the installed overlay draw over it,
 * then repacks the pixels as RGBA bytes for stb to encode. The order matters, since the file holds
 * whatever the surface shows when WritePng reads it.
 */
#include "engine/render/ScreenshotRenderer.h"

#include <memory>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/render/IWindowOverlay.h"
#include "engine/render/SdlLibrary.h"

namespace Engine::Render {

namespace {
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { Sdl().SDL_FreeSurface(surface); }
};
}  // namespace

ScreenshotRenderer::ScreenshotRenderer(const std::filesystem::path& resourcesRoot)
    : renderer(resourcesRoot) {}

bool ScreenshotRenderer::WritePng(SDL_Surface* surface, const std::filesystem::path& png) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(surface->w) * surface->h * 4);
    // SDL allows direct access to the pixels of such a surface only between lock and unlock.
    if (SDL_MUSTLOCK(surface))
        Sdl().SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and may exceed the width times 4, so the row is found by bytes
        // before the cast to 32-bit pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // The output rows have no padding: at width 10, pixel (2, 1) starts at byte (10 + 2) *
            // 4 = 48.
            unsigned char* out = &rgba[(static_cast<std::size_t>(y) * surface->w + x) * 4];
            Sdl().SDL_GetRGBA(row[x], surface->format, &out[0], &out[1], &out[2], &out[3]);
        }
    }
    if (SDL_MUSTLOCK(surface))
        Sdl().SDL_UnlockSurface(surface);
    const std::string file = png.string();
    return stbi_write_png(file.c_str(), surface->w, surface->h, 4, rgba.data(), surface->w * 4) != 0;
}

bool ScreenshotRenderer::Render(const std::filesystem::path& png) {
    // Checked before the first Sdl() call here, which would throw if the libraries could not be
    // loaded.
    if (!SdlLibrary::Available("Screenshot not drawn"))
        return false;
    const std::unique_ptr<SDL_Surface, SurfaceFree> surface(Sdl().SDL_CreateRGBSurfaceWithFormat(
        0, Screen::width(), Screen::height(), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Debug::LogError(std::string("Screenshot surface not created: ") + Sdl().SDL_GetError());
        return false;
    }
    renderer.Draw(surface.get());
    // A screenshot shows what the window would: the developer console too, while it is open.
    if (IWindowOverlay* overlay = IWindowOverlay::Installed())
        overlay->Draw(*surface);
    if (!WritePng(surface.get(), png)) {
        Debug::LogError("Screenshot not written: " + png.string());
        return false;
    }
    return true;
}

}  // namespace Engine::Render
