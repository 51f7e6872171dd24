// The first opening of the upgrade menu: the screen, its two sections and a card per cook, dish and
// appliance of restaurant 0 are made and drawn. The goal is under 5 ms in a Release build.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/map/MapManager.h"
#include "app/session/MapSessionServices.h"
#include "bench/GameBenchSupport.h"
#include "economy/upgrades/UpgradeManagerUIController.h"
#include "economy/upgrades/UpgradeManagerUIView.h"
#include "economy/upgrades/UpgradeManagerUIViewFactory.h"
#include "engine/scene/GameObject.h"
#include "monetization/ads/network/UnavailableAdManager.h"
#include "monetization/ads/placements/UpgradeRewardAdModel.h"

namespace {

using namespace GameBench;

// Every pass builds a new screen and destroys it, so each timed open is a first one; only the open
// request runs with the clock on.
void BM_FirstOpeningOfRestaurantZerosMenu(benchmark::State& state) {
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("velmora-upgrade-menu-" + std::to_string(::getpid()));
    // Stays null when the game does not start or has no map manager; the run is then skipped, but
    // the cleanup at the end still happens.
    IMapModel* model = nullptr;
    if (StartHeadlessGame(dataDir)) {
        if (IMapManager* map = GameSession::Current()->ActiveContext()->MapManager())
            model = map->Model();
    }
    IUpgradeRewardAdModel* ad = MapSessionServices().UpgradeRewardAd();
    UnavailableAdManager noAdManager;
    // Stands in when the session offers no ad model. Declared outside the loop, it outlives each
    // controller that refers to it.
    UpgradeRewardAdModel noAd(noAdManager);
    if (model == nullptr) {
        state.SkipWithError("the map never loaded");
    } else {
        IUpgradeManagerModel& menu = model->UpgradeManager();
        for (auto _ : state) {
            state.PauseTiming();
            auto lazy = UpgradeManagerUIViewFactory::CreateLazy(nullptr);
            auto controller =
                UpgradeManagerUIControllerFactory::Create(menu, lazy, ad != nullptr ? *ad : noAd);
            state.ResumeTiming();
            menu.RequestRestaurantOpen(0, BottomBarRequestSource::BottomBar);
            // Teardown is untimed and ordered: the menu closes while its controller still exists,
            // and the controller is disposed before its screen is destroyed.
            state.PauseTiming();
            menu.Close();
            controller->Dispose();
            auto& screen = static_cast<UpgradeManagerUIView&>(lazy->Value());
            // Destroys the screen's parent with everything under it, at once, so nothing piles up
            // from pass to pass.
            Engine::GameObject::DestroyImmediate(screen.GetTransform()->Parent()->GetGameObject());
            state.ResumeTiming();
        }
    }
    ForgetProcess();
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing.
    std::filesystem::remove_all(dataDir, ec);
}
BENCHMARK(BM_FirstOpeningOfRestaurantZerosMenu)->Unit(benchmark::kMillisecond);

}  // namespace
