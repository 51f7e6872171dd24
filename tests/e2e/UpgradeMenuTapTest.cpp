// The upgrade menu in the real executable, played by scripted taps only: restaurant 0's upgrade button on
// the saga map, the first dish's card, its coin button, the purchase popup's button and the menu's close
// button.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "app/tests/TutorialsDoneSave.h"
#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/PlantedSave.h"

namespace {

// Past the loading screen and the black fade of the saga map's opening (as the stage runs tap).
constexpr int kUpgradeOnTheMap = 260;
// The map is dragged back down to the first restaurant, then its button is tapped.
constexpr int kUpgradeDragFrames = 30;
// Time for each screen's opening clip before the next tap.
constexpr int kUpgradeTapGap = 60;

TEST(UpgradeMenuTapTest, TheRestaurantsUpgradeButtonOpensTheMenuWhereTheFirstDishIsBoughtWithCoins) {
    Testing::TempFolder data;
    nlohmann::ordered_json save = nlohmann::ordered_json::parse(Testing::TutorialsDoneSaveJson());
    save["model"]["playerModel"]["softCurrencyWallets"] =
        nlohmann::ordered_json::parse(R"([{"key": 0, "value": {"totalEarned": 50, "current": 50}}])");
    // Past the stage of the upgrades' tutorial, before which the restaurants' buttons are locked.
    save["model"]["gameSessionData"]["stageManagerData"]["highestStage"] = 3;
    Testing::WriteFile(E2e::PlantedSave::File(data.Path()), save.dump());
    std::string taps = R"([{"type": "drag", "frame": )" + std::to_string(kUpgradeOnTheMap) +
                       R"(, "from": {"x": 270, "y": 300}, "to": {"x": 270, "y": 900}, "frames": )" +
                       std::to_string(kUpgradeDragFrames) + "}";
    int frame = kUpgradeOnTheMap + kUpgradeDragFrames + kUpgradeTapGap;
    // After the purchase the menu's close button in the screen's top corner, where the HUD's top bar
    // lies, closes the menu: a card tapped afterwards is no longer there.
    for (const char* target : {"UpgradeButton", "UpgradeCard", "SoftCurrencyButton", "PurchaseButton",
                               "CloseButton", "UpgradeCard"}) {
        taps += std::string(R"(, {"type": "tap", "frame": )") + std::to_string(frame) + R"(, "target": ")" +
                target + "\"}";
        frame += kUpgradeTapGap;
    }
    taps += "]";
    const auto input = data.Write("taps.json", taps);

    const E2e::GameRun run = E2e::RunHeadless(
        data.Path(), {"--frames", std::to_string(frame + kUpgradeTapGap), "--input", input.string()});
    ASSERT_EQ(run.exitCode, 0) << run.All();
    const std::string missing = "no active scene object named";
    const std::size_t first = run.All().find(missing);
    ASSERT_NE(first, std::string::npos)
        << "the menu is still open after its close button's tap: " << run.All();
    EXPECT_EQ(run.All().find(std::string(missing) + " 'UpgradeCard'"), first)
        << "a tap before the close found nothing to tap: " << run.All();
    EXPECT_EQ(run.All().find(missing, first + 1), std::string::npos)
        << "a tap found nothing to tap: " << run.All();
    const nlohmann::json model =
        nlohmann::json::parse(E2e::DecryptSave(E2e::PlantedSave::File(data.Path()))).at("model");
    EXPECT_EQ(model.at("playerModel").at("softCurrencyWallets").at(0).at("value").at("current"), 50 - 35)
        << "the price of dish 0's level 2";
    const auto& contexts = model.at("gameContextsData");
    ASSERT_FALSE(contexts.empty()) << model.dump();
    EXPECT_EQ(
        contexts[0].at("value").at("mapData").at("orderProductManager").at("products").at(0).at("level"), 2)
        << contexts.dump();
}

}  // namespace
