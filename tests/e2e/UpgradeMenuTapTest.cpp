// The upgrade menu in the real executable, played by scripted taps only: restaurant 0's upgrade button on
// the saga map, the first dish's card, its coin button, the purchase popup's button and the menu's close
// button; the same with the upgrade tutorial leading, its narrator tapped on too.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
    Testing::SetHighestStage(save, 3);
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

namespace {

/// The names of the upgrade tutorial's analytics events the run recorded, in order.
std::vector<std::string> UpgradeTutorialEvents(const std::filesystem::path& dataDir) {
    std::vector<std::string> names;
    std::ifstream in(dataDir / "analytics" / "firebase.jsonl");
    for (std::string line; std::getline(in, line);) {
        const std::string name = nlohmann::json::parse(line).at("name");
        if (name.rfind("tuto_6_", 0) == 0)
            names.push_back(name);
    }
    return names;
}

// A player who has beaten stage index 2 with 100 coins meets the upgrade tutorial on the map: each tap
// lands where the hand points (the narrator's taps included) and the run ends in the last beaten stage.
TEST(UpgradeMenuTapTest, TheUpgradeTutorialLeadsThroughTheFirstDishsPurchaseAndBackToPlay) {
    Testing::TempFolder data;
    nlohmann::ordered_json save = nlohmann::ordered_json::parse(Testing::TutorialsDoneSaveJson());
    save["model"]["playerModel"]["softCurrencyWallets"] =
        nlohmann::ordered_json::parse(R"([{"key": 0, "value": {"totalEarned": 100, "current": 100}}])");
    auto& session = save["model"]["gameSessionData"];
    session["stageManagerData"] = nlohmann::ordered_json::parse(
        R"({"stages": [{"id": 0, "progress": 2, "tries": 1, "stars": 3}, {"id": 1, "progress": 2, "tries": 1,
            "stars": 3}, {"id": 2, "progress": 2, "tries": 1, "stars": 3}, {"id": 3, "progress": 1, "tries": 0,
            "stars": 0}], "highestStage": 3})");
    for (auto& step : session["tutorial"]["steps"])
        if (step["step"] == "Upgrades")
            step["completed"] = false;
    Testing::WriteFile(E2e::PlantedSave::File(data.Path()), save.dump());

    // The narrator's lines wait for two taps, as a player gives them: one on the bubble shows the whole
    // line at once, the next anywhere (on the full-screen block) goes on.
    struct Tap {
        const char* target;
        int frames;  // until the next tap
    };
    const Tap script[] = {{"UpgradeButton", kUpgradeTapGap},
                          {"Bubble", 20},
                          {"BlockButton", kUpgradeTapGap},
                          {"UpgradeCard", kUpgradeTapGap},
                          {"SoftCurrencyButton", kUpgradeTapGap},
                          {"PurchaseButton", kUpgradeTapGap},
                          {"Bubble", 20},
                          {"BlockButton", kUpgradeTapGap},
                          {"CloseButton", kUpgradeTapGap},
                          {"SagaStage_2", kUpgradeTapGap},
                          {"PlayButton", kUpgradeTapGap}};
    std::string taps;
    int frame = kUpgradeOnTheMap + kUpgradeTapGap;
    for (const Tap& tap : script) {
        taps += std::string(taps.empty() ? "[" : ", ") + R"({"type": "tap", "frame": )" +
                std::to_string(frame) + R"(, "target": ")" + tap.target + "\"}";
        frame += tap.frames;
    }
    taps += "]";
    const auto input = data.Write("taps.json", taps);

    const E2e::GameRun run = E2e::RunHeadless(
        data.Path(), {"--frames", std::to_string(frame + kUpgradeTapGap), "--input", input.string()});
    ASSERT_EQ(run.exitCode, 0) << run.All();
    EXPECT_EQ(run.All().find("no active scene object named"), std::string::npos)
        << "a tap found nothing to tap: " << run.All();
    const nlohmann::json model =
        nlohmann::json::parse(E2e::DecryptSave(E2e::PlantedSave::File(data.Path()))).at("model");
    EXPECT_EQ(model.at("playerModel").at("softCurrencyWallets").at(0).at("value").at("current"), 100 - 35);
    const auto& contexts = model.at("gameContextsData");
    ASSERT_FALSE(contexts.empty()) << model.dump();
    EXPECT_EQ(
        contexts[0].at("value").at("mapData").at("orderProductManager").at("products").at(0).at("level"), 2)
        << contexts.dump();
    bool completed = false;
    for (const auto& step : model.at("gameSessionData").at("tutorial").at("steps"))
        completed |= step.at("step") == "Upgrades" && step.at("completed") == true;
    EXPECT_TRUE(completed) << model.at("gameSessionData").at("tutorial").dump();
    EXPECT_EQ(UpgradeTutorialEvents(data.Path()),
              (std::vector<std::string>{"tuto_6_start", "tuto_6_open_upgrades", "tuto_6_first_dialogue",
                                        "tuto_6_select_item", "tuto_6_buy_item", "tuto_6_confirm_buy",
                                        "tuto_6_second_dialogue", "tuto_6_close_menu", "tuto_6_open_stage",
                                        "tuto_6_end"}));
}

}  // namespace
