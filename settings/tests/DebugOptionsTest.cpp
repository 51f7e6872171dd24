#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/context/Player.h"
#include "app/tests/AppProcessTest.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "engine/app/Application.h"
#include "persistence/PersistenceFileManager.h"
#include "service/IStageManagerModel.h"
#include "service/IStageModel.h"
#include "settings/debug/DebugConsole.h"
#include "settings/debug/DebugOptionsRegistry.h"
#include "settings/debug/QuorvaneDebugOptions.h"

namespace {

/// The options as the console calls them, by name, in a running game.
class DebugOptionsTest : public AppProcessTest {
protected:
    void SetUp() override {
        AppProcessTest::SetUp();
        StartProcess();
        ASSERT_TRUE(StepUntil(Loaded, 2000));
        StepUntil([] { return false; }, 30);
    }
    static DebugOptionsRegistry& Options() { return DebugOptionsRegistry::Instance(); }
    bool Logged(const std::string& text) const {
        return std::any_of(logs.begin(), logs.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};

TEST_F(DebugOptionsTest, TheConsoleExistsInThisBuildAndListsTheOptionsByCategory) {
    ASSERT_TRUE(DebugConsole::Available());
    ASSERT_NE(Options().Find("Energy"), nullptr);
    EXPECT_EQ(Options().Find("Energy")->category, "Currency");
    std::vector<std::string> currency;
    for (const auto& [category, options] : Options().ByCategory())
        if (category == "Currency")
            for (const DebugOption* option : options)
                currency.push_back(option->name);
    EXPECT_EQ(currency, (std::vector<std::string>{"HardCurrency", "SoftCurrency", "Energy"}));
    EXPECT_THROW(Options().Press("Energy"), Engine::ArgumentException);
    EXPECT_THROW(Options().Get("NoSuchOption"), Engine::ArgumentException);
}

TEST_F(DebugOptionsTest, EnergyAndGemsMoveByTheDifferenceAndTheFrameRateRefusesLowValues) {
    IEnergyModel& energy = *GameSession::Current()->EnergyModel();
    struct Case {
        int from, to;
    };
    for (const Case& c : {Case{30, 100}, Case{30, 10}}) {
        energy.Consume(energy.CurrentEnergy() - c.from);
        ASSERT_EQ(Options().Get("Energy"), c.from);
        Options().Set("Energy", c.to);
        EXPECT_EQ(energy.CurrentEnergy(), c.to) << c.from << " -> " << c.to;
    }

    auto& gems = GameSession::Current()->Player()->WalletsManager().HardCurrencyWallet();
    Options().Set("HardCurrency", 50);
    ASSERT_EQ(gems.Current(), 50);
    const int earnedBefore = gems.TotalEarned();
    Options().Set("HardCurrency", 80);
    EXPECT_EQ(gems.Current(), 80);
    EXPECT_EQ(gems.TotalEarned(), earnedBefore + 30);
    Options().Set("HardCurrency", 0);
    EXPECT_EQ(gems.Current(), 0);

    Options().Set("TargetFps", 30);
    Options().Set("TargetFps", 5);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    Options().Set("TargetFps", -1);
    EXPECT_EQ(Engine::Application::targetFrameRate(), -1);
}

TEST_F(DebugOptionsTest, ASavedStateLoadsBackAndAMissingOneChangesNothing) {
    Options().Set("HardCurrency", 77);
    Options().Press("SaveState01");
    ASSERT_TRUE(StepUntil([&] { return Logged("SaveState01 saved successfully"); }, 120));
    EXPECT_TRUE(Quorvane::Persistence::PersistenceFileManager::Exists("SaveState01.json"));
    Options().Set("HardCurrency", 5);

    Options().Press("LoadState02");
    StepUntil([] { return false; }, 30);
    EXPECT_TRUE(Logged("SaveState02 was not found"));
    EXPECT_FALSE(Logged("Loaded SaveState SaveState02"));
    EXPECT_EQ(GameSession::Current()->Player()->WalletsManager().HardCurrencyWallet().Current(), 5);

    int reloads = 0;
    ApplicationSession::OnReload().Add([&] { ++reloads; });
    Options().Press("LoadState01");
    ASSERT_TRUE(StepUntil([&] { return Logged("Loaded SaveState SaveState01"); }, 300));
    ASSERT_TRUE(StepUntil(Loaded, 2000));
    StepUntil([] { return false; }, 30);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(GameSession::Current()->Player()->WalletsManager().HardCurrencyWallet().Current(), 77);
}

TEST_F(DebugOptionsTest, ToggleQueueFlipsTheFlagWithAReloadEachTime) {
    int reloads = 0;
    ApplicationSession::OnReload().Add([&] { ++reloads; });
    const bool start = Options().Get("ToggleQueue") != 0;
    EXPECT_FALSE(start);
    for (int press = 0; press < 2; ++press) {
        Options().Set("ToggleQueue", 1);
        ASSERT_TRUE(StepUntil(Loaded, 2000));
        StepUntil([] { return false; }, 30);
    }
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(Options().Get("ToggleQueue") != 0, start);
}

TEST_F(DebugOptionsTest, AddStarsCompletesTheFirstIncompleteStageAndUnlocksTheNext) {
    IStageManagerModel& stages = *GameSession::Current()->StageManager();
    IStageModel* first = nullptr;
    for (IStageModel* stage : stages.Stages())
        if (!stage->Complete() && stage->Goals().size() == 3) {
            first = stage;
            break;
        }
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first, *std::find_if(stages.Stages().begin(), stages.Stages().end(),
                                   [](IStageModel* s) { return !s->Complete(); }));
    first->SetStars(2);
    const size_t index = static_cast<size_t>(
        std::find(stages.Stages().begin(), stages.Stages().end(), first) - stages.Stages().begin());
    IStageModel* next = stages.Stages().at(index + 1);
    next->SetProgress(StageProgress::Locked);
    std::vector<int> raised;
    stages.OnStarsAcquired().Add([&](int stars) { raised.push_back(stars); });
    Options().Press("AddStars");
    EXPECT_EQ(first->Stars(), 3);
    EXPECT_EQ(first->Progress(), StageProgress::Completed);
    EXPECT_EQ(raised, std::vector<int>{1});
    EXPECT_EQ(next->Progress(), StageProgress::Unlocked);
    EXPECT_EQ(stages.NextStageIndex(), static_cast<int>(index + 1));
}

TEST(DebugOptionsDeathTest, ForceCrashAbortsTheProcess) {
    DebugOptionsRegistry registry;
    QuorvaneDebugOptions::RegisterAll(registry);
    EXPECT_DEATH(registry.Press("ForceCrash"), "");
}

}  // namespace
