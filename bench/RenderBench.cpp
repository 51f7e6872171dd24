/*
 * Times the software renderer drawing one fixed UI canvas into an in-memory surface. Sprite names
 * read from the style table are dealt out to the images, labels fill the remaining places, and the
 * engine is stepped once more before the renderer is built. The timed loop only draws, so object
 * creation and engine steps stay out of the figure. The runtime is reset at both ends, so the
 * scene doesn't outlast the benchmark.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Runtime.h"
#include "engine/app/Screen.h"
#include "engine/render/SdlLibrary.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Frees through the same SDL function table that creates the surface; unique_ptr skips the call
// for a null pointer.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { Engine::Render::Sdl().SDL_FreeSurface(surface); }
};

// Every sprite name of the style table, plus one it lacks (drawn as a labelled grey rectangle).
std::vector<std::string> SpriteNames(const std::filesystem::path& resources) {
    std::vector<std::string> names;
    std::ifstream in(resources / "Sprites" / "styles.json");
    // With exceptions off, a missing or malformed file gives a discarded value, which is not an
    // object. The list then holds just "Unknown", so it is never empty and the modulo by its size
    // stays valid.
    const auto table = nlohmann::json::parse(in, nullptr, false);
    if (table.is_object())
        for (const auto& [name, style] : table.items())
            names.push_back(name);
    names.push_back("Unknown");
    return names;
}

// One off-screen 540×960 frame of a canvas with 200 UI objects: 150 images cycling through every
// sprite style and 50 rich-text labels.
void BM_SoftwareFrameOf200Objects(benchmark::State& state) {
    // Off-screen drawing needs no display; the dummy driver keeps SDL from looking for one.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::Runtime::Reset();
    Engine::Runtime::SetHeadless(true);
    Engine::Screen::Reset();
    Engine::SceneManager::CreateScene("Bench");
    auto* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    Engine::Runtime::Step();
    const auto resources = std::filesystem::path(__FILE__).parent_path().parent_path() / "resources";
    const std::vector<std::string> sprites = SpriteNames(resources);
    for (int i = 0; i < 200; ++i) {
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Item" + std::to_string(i),
                                                                         canvasObject->GetTransform());
        auto* rect = static_cast<Engine::RectTransform*>(go->GetTransform());
        rect->SetSizeDelta({90, 60});
        // Six columns of 90 fill the 540 width, while rows 28 apart hold items 60 high and so
        // overlap. Item 7 lands at (135, 58).
        rect->SetPosition({45.0f + (i % 6) * 90.0f, 30.0f + (i / 6) * 28.0f, 0});
        if (i % 4 == 3) {
            auto* text = go->AddComponent<Engine::Text>();
            text->SetText("<b>x" + std::to_string(i) + "</b> <color=#FFD700>gold</color>");
            text->SetFontSize(18);
        } else {
            go->AddComponent<Engine::Image>()->SetSprite(sprites[i % sprites.size()]);
        }
    }
    // Runs the new components through a frame before drawing; nothing steps later, so every Draw
    // sees the same scene.
    Engine::Runtime::Step();
    Engine::Render::SoftwareRenderer renderer(resources);
    const std::unique_ptr<SDL_Surface, SurfaceFree> surface(
        Engine::Render::Sdl().SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888));
    for (auto _ : state) {
        renderer.Draw(surface.get());
        benchmark::DoNotOptimize(surface->pixels);
    }
    state.counters["objects"] = 200;
    Engine::Runtime::Reset();
}
BENCHMARK(BM_SoftwareFrameOf200Objects)->Unit(benchmark::kMillisecond);

}  // namespace
