// Wallets and energy as a player's machine keeps them: what the first start grants, and energy that
// regenerates over the wall clock of a headless run.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/tests/TutorialsDoneSave.h"
#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/PlantedSave.h"

namespace {

nlohmann::json SavedPlayer(const std::filesystem::path& dataDir) {
    return nlohmann::json::parse(E2e::DecryptSave(E2e::PlantedSave::File(dataDir)))
        .at("model")
        .at("playerModel");
}

TEST(EconomyTest, TheFirstStartSavesTheStartingGemsAndTheFirstCoinAndALaterStartAddsNoGems) {
    Testing::TempFolder data;
    E2e::GameRun first = E2e::RunHeadless(data.Path(), {"--frames", "400"});
    ASSERT_EQ(first.exitCode, 0) << first.All();
    nlohmann::json player = SavedPlayer(data.Path());
    EXPECT_EQ(player.at("hardCurrency"), nlohmann::json::parse(R"({"totalEarned": 50, "current": 50})"));
    EXPECT_EQ(player.at("softCurrencyWallets"),
              nlohmann::json::parse(R"([{"key": 0, "value": {"totalEarned": 1, "current": 1}}])"));

    E2e::GameRun second = E2e::RunHeadless(data.Path(), {"--frames", "400"});
    ASSERT_EQ(second.exitCode, 0) << second.All();
    player = SavedPlayer(data.Path());
    EXPECT_EQ(player.at("hardCurrency").at("current"), 50);
    EXPECT_EQ(player.at("hardCurrency").at("totalEarned"), 50);
    EXPECT_EQ(player.at("softCurrencyWallets").size(), 1u);
}

class EnergyRunTest : public ::testing::Test {
protected:
    /// A data folder with 300 s periods of 1 energy up to 10, and a player past the first stages who has 2
    /// energy and last recharged 100 s before the default start of a headless run's clock.
    void SetUp() override {
        data.Write("remote-config.json", R"({"energySettings": {"timePerEnergy": 300, "energyPerGain": 1,
            "energyCostType": 1, "rechargeCostType": 2, "maximumEnergy": 10, "stagePlayCost": 5,
            "ftueStage": 0, "rewardedVideoRecharge": 10, "rewardedVideoLimit": 5, "energyHCCost": 20,
            "energyHCAmount": 25, "hcCostMultiplier": 1.5}})");
        nlohmann::ordered_json save = nlohmann::ordered_json::parse(E2e::PlantedSave::Json());
        save["model"]["playerModel"]["energy"] = {{"energy", 2},
                                                  {"lastRechargeTime", "2025-12-31T23:58:20Z"}};
        Testing::SetHighestStage(save, 1);
        E2e::PlantedSave::Plant(data.Path(), save.dump());
    }

    Testing::TempFolder data;
};

TEST_F(EnergyRunTest, FifteenMinutesOfPlayCreditThreePeriodsAndKeepTheRunningOne) {
    E2e::GameRun run = E2e::RunHeadless(data.Path(), {"--frames", "54000"});
    ASSERT_EQ(run.exitCode, 0) << run.All();
    const nlohmann::json energy = SavedPlayer(data.Path()).at("energy");
    EXPECT_EQ(energy.at("energy"), 5);
    EXPECT_EQ(energy.at("lastRechargeTime"), "2026-01-01T00:13:20Z");
}

TEST_F(EnergyRunTest, AStartThreeHoursLaterFindsTheBarFull) {
    E2e::GameRun run =
        E2e::RunHeadless(data.Path(), {"--frames", "400", "--start-time", "2026-01-01T03:00:00Z"});
    ASSERT_EQ(run.exitCode, 0) << run.All();
    const nlohmann::json energy = SavedPlayer(data.Path()).at("energy");
    EXPECT_EQ(energy.at("energy"), 10);
    EXPECT_GE(energy.at("lastRechargeTime").get<std::string>(), "2026-01-01T03:00:00Z");
}

}  // namespace
