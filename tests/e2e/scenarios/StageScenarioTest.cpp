// Whole stages run by the stage manager on the default data, the bot at the taps: what the player, the
// save and the analytics see of a stage from its start to the saga map.

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/stage/IStageModel.h"
#include "economy/energy/IEnergyModel.h"
#include "floor/central/ICustomerCentralModel.h"
#include "monetization/ads/placements/ClutchAdView.h"
#include "settings/rate_us/IRateUsModel.h"
#include "tests/e2e/scenarios/SaveFile.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/SentEvents.h"

namespace {

class StageScenarioTest : public ScenarioTest {
protected:
    /// The pre-stage popup's play button from now on, pressed on the stage the saga map opens, as a tap
    /// on its node does.
    void PressPlay() {
        StagePlayer::SetHoldAtPopup(false);
        IStageManagerModel& manager = StageManager();
        manager.Stages().at(static_cast<size_t>(manager.HighestStage()))->Select();
    }
    static void HoldAtPopup() { StagePlayer::SetHoldAtPopup(true); }
    /// The player at the stage screens, which a test may hold at the results.
    static StagePlayer& StageScreens() {
        auto* saga = StagePlayer::Current();
        if (saga == nullptr)
            throw std::runtime_error("the session has no stage player");
        return *saga;
    }
    /// Steps until the results have filled their bar and been left, and the autosave has written the
    /// save (it waits five seconds after a finished stage).
    nlohmann::json SavedAfterFinish() {
        Play([] { return false; }, FramesPerSecond * 11);
        return SaveFile::Read(dataDir);
    }
};

TEST_F(StageScenarioTest, FromAFreshSaveTheBotWinsTheFirstStageWithEveryStarAndTheSaveKeepsIt) {
    StartGame();
    IStageManagerModel& manager = StageManager();
    ISoftCurrencyWalletModel& wallet = CoinWallet();
    const int coinsBefore = wallet.Current();
    std::vector<int> payments;
    ScopedListener<int> paid(model->CustomerCentral().OnTableRewardCollected(),
                             [&](int coins) { payments.push_back(coins); });
    std::vector<int> opened;
    ScopedListener<bool> open(manager.OnOpen(), [&](bool) { opened.push_back(manager.NextStageIndex()); });
    SentEvents::Clear();
    StartBot();
    PressPlay();

    ASSERT_TRUE(PlayUntilStopped(120)) << "the first stage never ended";
    const int stageMoney = model->TrackerManager().MoneyTracker().Money();
    // The next stage's popup waits for its play button.
    HoldAtPopup();
    const nlohmann::json save = SavedAfterFinish();

    IStageModel& stage = *manager.Stages().at(0);
    EXPECT_EQ(stage.Stars(), 3);
    EXPECT_EQ(stage.Progress(), StageProgress::Completed);
    EXPECT_EQ(manager.HighestStage(), 1);
    EXPECT_EQ(opened, (std::vector<int>{0, 1})) << "the saga map opened the second stage after the first";

    const auto starts = SentEvents::Named("stage_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["stage_id"], "0");
    for (const char* name : {"customer_placed", "order_taken", "dish_delivered"}) {
        const auto events = SentEvents::Named(name);
        ASSERT_EQ(events.size(), 3u) << name;
        for (size_t i = 0; i < events.size(); ++i)
            EXPECT_EQ(events[i]["group_id"], std::to_string(i)) << name;
    }
    for (const auto& placed : SentEvents::Named("customer_placed"))
        EXPECT_EQ(placed["matched"], "True");
    const auto wins = SentEvents::Named("stage_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["stage_id"], "0");
    EXPECT_EQ(wins[0]["tries"], "1");
    EXPECT_EQ(wins[0]["stars"], "3");
    const auto allStars = SentEvents::Named("stage_win_all_stars");
    ASSERT_EQ(allStars.size(), 1u);
    EXPECT_EQ(allStars[0]["stage_id"], "0");
    EXPECT_TRUE(SentEvents::Named("stage_lose").empty());

    // ceil(5 × 1.0, 1.1, 1.25 or 1.5): the dish's reward times the service grade's bonus.
    ASSERT_EQ(payments.size(), 3u);
    int paidTotal = 0;
    for (int coins : payments) {
        EXPECT_TRUE(coins >= 5 && coins <= 8) << coins;
        paidTotal += coins;
    }
    EXPECT_EQ(stageMoney, paidTotal);
    EXPECT_EQ(wallet.Current() - coinsBefore, stageMoney);

    EXPECT_TRUE(GameSession::Current()->EnergyModel()->HasInfiniteEnergy())
        << "the first stages are played with unlimited energy";

    const auto& stages = save["model"]["gameSessionData"]["stageManagerData"];
    ASSERT_FALSE(stages["stages"].empty()) << stages.dump();
    EXPECT_EQ(stages["stages"][0]["progress"], 2) << stages.dump();
    EXPECT_EQ(stages["stages"][0]["tries"], 1) << stages.dump();
    EXPECT_EQ(stages["stages"][0]["stars"], 3) << stages.dump();
    EXPECT_EQ(stages["highestStage"], 1) << stages.dump();
}

// Past the first stages, whose energy is unlimited, a stage (here a time stage the bot wins with every
// star, so the win does not hang on the bot's luck) costs its energy once it has started, and a
// won stage gives it back.
TEST_F(StageScenarioTest, PastTheFirstStagesAStartCostsItsEnergyAfterTheStartAndAWinGivesItBack) {
    StartGame();
    IStageManagerModel& manager = StageManager();
    IEnergyModel& energy = *GameSession::Current()->EnergyModel();
    constexpr int Played = 6;
    manager.SetNextStageIndex(Played);
    manager.OpenSagaMap();
    ASSERT_EQ(manager.HighestStage(), Played);
    ASSERT_EQ(energy.CurrentEnergy(), energy.MaxEnergy()) << "the first stages are behind: a full bar";
    const int full = energy.CurrentEnergy();
    const int cost = energy.Settings().StagePlayCost();
    int atStart = -1;
    int afterStart = -1;
    ScopedListener<> started(manager.OnStageStarted(), [&] { atStart = energy.CurrentEnergy(); });
    ScopedListener<StageStartType> tried(manager.OnTryStartStage(),
                                         [&](StageStartType) { afterStart = energy.CurrentEnergy(); });
    StartBot();
    PressPlay();
    HoldAtPopup();
    ASSERT_TRUE(PlayUntilStopped(300));
    ASSERT_TRUE(manager.StageGoalComplete()) << "the bot won stage " << Played;
    // A time stage shows its times-up screen before the results; the results then lead back to the map.
    Play([] { return false; }, 6 * FramesPerSecond);

    EXPECT_EQ(atStart, full) << "nothing is charged before the stage has started";
    EXPECT_EQ(afterStart, full - cost);
    EXPECT_EQ(energy.CurrentEnergy(), full) << "a won stage gives its cost back";
}

// Nobody taps on the first stage, so it is lost; the continue brings back half of its groups, rounded
// up, counts no try and credits only what the continued run earned.
TEST_F(StageScenarioTest, AContinueAfterALostFirstStageAllowsTwoGroupsCountsNoTryAndCreditsOnlyTheNewCoins) {
    StartGame();
    IStageManagerModel& manager = StageManager();
    ISoftCurrencyWalletModel& wallet = CoinWallet();
    StageScreens().SetHoldAtResults(true);
    const int coinsBefore = wallet.Current();
    std::vector<int> credited;
    ScopedListener<CurrencyEarnedDelta<int>> earned(
        wallet.OnEarnSilent(), [&](CurrencyEarnedDelta<int> delta) { credited.push_back(delta.delta); });
    int groups = 0;
    ScopedListener<ICustomerGroupModel&> added(model->CustomerManager().OnCustomerAdded(),
                                               [&](ICustomerGroupModel&) { ++groups; });
    PressPlay();
    HoldAtPopup();
    ASSERT_TRUE(PlayUntilStopped(180)) << "the untouched stage never ended";
    ASSERT_TRUE(StageScreens().AtResults());
    EXPECT_FALSE(manager.StageGoalComplete());
    EXPECT_EQ(groups, 3);
    const int firstMoney = model->TrackerManager().MoneyTracker().Money();
    EXPECT_EQ(wallet.Current() - coinsBefore, firstMoney) << "the first stop credits the stage's coins";
    IStageModel& stage = *manager.Stages().at(0);
    ASSERT_EQ(stage.Tries(), 1);

    groups = 0;
    credited.clear();
    StartBot();
    manager.ContinueStage(0.5f);
    EXPECT_EQ(manager.ConstraintType(), StageConstraintType::CustomersSpawned);
    EXPECT_EQ(manager.ConstraintProgress(), 2) << "ceil(3 x 0.5) groups";
    EXPECT_EQ(stage.Tries(), 1) << "a continue counts no try";
    ASSERT_TRUE(PlayUntilStopped(120)) << "the continued stage never ended";
    EXPECT_EQ(groups, 2);
    const int secondMoney = model->TrackerManager().MoneyTracker().Money();
    EXPECT_GT(secondMoney, firstMoney) << "the bot served the continued groups";
    EXPECT_EQ(credited, std::vector<int>{secondMoney - firstMoney}) << "only the continued run's coins";
    EXPECT_EQ(stage.Tries(), 1);

    ASSERT_TRUE(Play([] { return StageScreens().ResultsReady(); }, FramesPerSecond * 5))
        << "the result bar never finished filling";
    SentEvents::Clear();
    StageScreens().LeaveResults();
    ASSERT_TRUE(Play([] { return !StageScreens().AtResults(); }, FramesPerSecond)) << "the next tap missed";
    const auto wins = SentEvents::Named("stage_win");
    ASSERT_EQ(wins.size(), 1u) << "the continued run served two groups";
    EXPECT_EQ(wins[0]["tries"], "1");
    EXPECT_EQ(wins[0]["stars"], "2");
}

// Nobody taps on stage index 4, so it is lost without a star: the results offer the continue, whose ad
// brings back half of the stage's groups, rounded up, and keeps both kinds of the offer away.
TEST_F(StageScenarioTest, ALostFifthStageOffersTheContinueWhoseAdBringsBackHalfItsGroups) {
    StartGame();
    IStageManagerModel& manager = StageManager();
    StageScreens().SetHoldAtResults(true);
    manager.SetNextStageIndex(4);
    ASSERT_EQ(manager.HighestStage(), 4);
    int groups = 0;
    ScopedListener<ICustomerGroupModel&> added(model->CustomerManager().OnCustomerAdded(),
                                               [&](ICustomerGroupModel&) { ++groups; });
    PressPlay();
    HoldAtPopup();
    ASSERT_TRUE(PlayUntilStopped(300)) << "the untouched stage never ended";
    // A stage of ninety seconds: its times-up popup plays before the results.
    ASSERT_TRUE(Play([] { return StageScreens().AtResults(); }, FramesPerSecond * 5));
    ASSERT_EQ(manager.CurrentStageIndex(), 4);
    ASSERT_EQ(manager.GetObtainedStars(), 0);
    ASSERT_TRUE(Play([] { return StageScreens().ResultsReady(); }, FramesPerSecond * 10));
    ClutchAdView* offer = StageScreens().ResultPopup()->ClutchAd();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->GetGameObject()->ActiveInHierarchy()) << "the continue button shows";
    ASSERT_NE(offer->Button(), nullptr);
    EXPECT_TRUE(offer->Button()->Interactable()) << "the network's rewarded ad is loaded";

    const int spawned = groups;
    groups = 0;
    SentEvents::Clear();
    bool continued = false;
    ScopedListener<> resumed(manager.OnStageContinued(), [&] { continued = true; });
    offer->Button()->Press();
    ASSERT_TRUE(Play([&] { return continued; }, FramesPerSecond * 5)) << "the ad never paid the continue";
    EXPECT_EQ(manager.ConstraintType(), StageConstraintType::CustomersSpawned);
    EXPECT_EQ(manager.ConstraintProgress(), (spawned + 1) / 2) << "ceil(" << spawned << " x 0.5) groups";
    EXPECT_EQ(SentEvents::Named("ad_rewarded_SecondChance").size(), 1u);
    const auto secondChance = SentEvents::Named("second_chance");
    ASSERT_EQ(secondChance.size(), 1u);
    EXPECT_EQ(secondChance[0]["stage_id"], "4");

    ASSERT_TRUE(PlayUntilStopped(300)) << "the continued stage never ended";
    EXPECT_EQ(groups, (spawned + 1) / 2);
    ASSERT_TRUE(Play([] { return StageScreens().AtResults(); }, FramesPerSecond * 5));
    EXPECT_FALSE(offer->GetGameObject()->ActiveInHierarchy()) << "no second continue in the same stage";
    ASSERT_TRUE(Play([] { return StageScreens().ResultsReady(); }, FramesPerSecond * 10));
    StageScreens().LeaveResults();
    ASSERT_TRUE(Play([] { return !StageScreens().AtResults(); }, FramesPerSecond)) << "the next tap missed";
    const nlohmann::json saved = SavedAfterFinish();
    const auto& ads = saved["model"]["playerModel"]["rewardedAds"];
    EXPECT_EQ(ads["secondChance"].value("cooldown", 0), 3);
    EXPECT_EQ(ads["lastPush"].value("cooldown", 0), 2);
    EXPECT_EQ(SentEvents::Named("second_chance").size(), 1u);
    EXPECT_TRUE(SentEvents::Named("refuse_second_chance").empty());
}

// From a save with the first restaurant open, each of its twelve stages is played once by the bot; the
// first four are won, and each ends within its limit.
TEST_F(StageScenarioTest, TheBotPlaysEachStageOfTheFirstRestaurantOnceWinningTheFirstFour) {
    StartGame();
    IStageManagerModel& manager = StageManager();
    constexpr int LastStage = 11;
    struct Result {
        int stage = -1;
        float seconds = 0;
        int groups = 0;
        bool won = false;
        int stars = 0;
        int coins = 0;
    };
    std::vector<Result> results;
    float startedAt = 0;
    int groups = 0;
    ScopedListener<> started(manager.OnStageStarted(), [&] {
        startedAt = Engine::Time::time();
        groups = 0;
    });
    ScopedListener<ICustomerGroupModel&> added(model->CustomerManager().OnCustomerAdded(),
                                               [&](ICustomerGroupModel&) { ++groups; });
    ScopedListener<> stopped(manager.OnStageStopped(), [&] {
        results.push_back({manager.CurrentStageIndex(), Engine::Time::time() - startedAt, groups,
                           manager.StageGoalComplete(), manager.GetObtainedStars(),
                           model->TrackerManager().MoneyTracker().Money()});
    });
    // A lost stage is not replayed: the next one is unlocked and the saga map opens it; the energy is
    // topped up before each start.
    ScopedListener<> finished(manager.OnStageFinished(), [&] {
        const int played = manager.CurrentStageIndex();
        if (played >= LastStage)
            HoldAtPopup();
        else if (manager.HighestStage() <= played)
            manager.SetNextStageIndex(played + 1);
        IEnergyModel& energy = *GameSession::Current()->EnergyModel();
        if (energy.CurrentEnergy() < energy.MaxEnergy())
            energy.Restore(energy.MaxEnergy() - energy.CurrentEnergy());
    });
    // Unlocking stage index 10 brings up the rate-us questions on the saga map: the player declines both.
    IRateUsModel& rateUs = *GameSession::Current()->RateUsModel();
    ScopedListener<RateUsPopupType> declined(rateUs.OnOpenPopup(),
                                             [&](RateUsPopupType) { rateUs.CancelFeedback(); });
    StartBot();
    PressPlay();
    ASSERT_TRUE(Play([&] { return results.size() > LastStage; }, FramesPerSecond * 60 * 30))
        << "stopped after " << results.size() << " stages";

    const auto& settings = manager.Stages();
    for (int i = 0; i <= LastStage; ++i) {
        const Result& result = results[static_cast<size_t>(i)];
        std::printf("stage %d: %s, %d stars, %d coins, %d groups, %.1f s\n", result.stage,
                    result.won ? "won" : "lost", result.stars, result.coins, result.groups, result.seconds);
        EXPECT_EQ(result.stage, i);
        const auto& constraint = settings.at(static_cast<size_t>(i))->Settings().Constraint();
        if (constraint.StageTime() > 0) {
            EXPECT_LE(result.seconds, static_cast<float>(constraint.StageTime()) + 0.1f) << "stage " << i;
        }
        EXPECT_LE(result.groups, constraint.ClientAmount()) << "stage " << i;
        if (i <= 3) {
            EXPECT_TRUE(result.won) << "stage " << i;
        }
    }
}

}  // namespace
