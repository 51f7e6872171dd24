#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/app/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// A 540×960 frame of 200 UI objects: 150 sprite images over a panel and 50 short labels.
void BM_SoftwareFrameOf200Objects(benchmark::State& state) {
    Engine::Runtime::Reset();
    Engine::Runtime::SetHeadless(true);
    Engine::Screen::Reset();
    Engine::SceneManager::CreateScene("Bench");
    auto* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    Engine::Runtime::Step();
    const char* sprites[] = {"Panel", "Button", "Coin", "Unknown"};
    for (int i = 0; i < 200; ++i) {
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Item" + std::to_string(i),
                                                                         canvasObject->GetTransform());
        auto* rect = static_cast<Engine::RectTransform*>(go->GetTransform());
        rect->SetSizeDelta({90, 60});
        rect->SetPosition({45.0f + (i % 6) * 90.0f, 30.0f + (i / 6) * 28.0f, 0});
        if (i % 4 == 3) {
            auto* text = go->AddComponent<Engine::Text>();
            text->SetText("<b>x" + std::to_string(i) + "</b> <color=#FFD700>gold</color>");
            text->SetFontSize(18);
        } else {
            go->AddComponent<Engine::Image>()->SetSprite(sprites[i % 4]);
        }
    }
    Engine::Runtime::Step();
    const auto resources = std::filesystem::path(__FILE__).parent_path().parent_path() / "resources";
    Engine::Render::SoftwareRenderer renderer(resources);
    const std::unique_ptr<SDL_Surface, SurfaceFree> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888));
    for (auto _ : state) {
        renderer.Draw(surface.get());
        benchmark::DoNotOptimize(surface->pixels);
    }
    Engine::Runtime::Reset();
}
BENCHMARK(BM_SoftwareFrameOf200Objects)->Unit(benchmark::kMillisecond);

}  // namespace
