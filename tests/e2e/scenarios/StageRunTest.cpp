// Whole stages run by the stage manager on the default data, the bot at the taps: what the player, the
// save and the analytics see of a stage from its start to the saga map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "floor/ICustomerCentralModel.h"
#include "service/IStageModel.h"
#include "tests/e2e/scenarios/SaveFile.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/SentEvents.h"

namespace {

class StageRunTest : public ScenarioTest {
protected:
    /// The pre-stage popup's play button from now on, pressed on the stage the saga map opens, as a tap
    /// on its node does.
    void PressPlay() {
        StandIns::StageManagerUIController::SetHoldAtPopup(false);
        IStageManagerModel& manager = StageManager();
        manager.Stages().at(static_cast<size_t>(manager.HighestStage()))->Select();
    }
    static void HoldAtPopup() { StandIns::StageManagerUIController::SetHoldAtPopup(true); }
    /// Steps until the autosave has written the save (it waits some seconds after a finished stage).
    nlohmann::json SavedAfterFinish() {
        Play([] { return false; }, FramesPerSecond * 7);
        return SaveFile::Read(dataDir);
    }
};

TEST_F(StageRunTest, FromAFreshSaveTheBotWinsTheFirstStageWithEveryStarAndTheSaveKeepsIt) {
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

    const auto& stages = save["model"]["gameSessionData"]["stageManagerData"];
    ASSERT_FALSE(stages["stages"].empty()) << stages.dump();
    EXPECT_EQ(stages["stages"][0]["progress"], 2) << stages.dump();
    EXPECT_EQ(stages["stages"][0]["tries"], 1) << stages.dump();
    EXPECT_EQ(stages["stages"][0]["stars"], 3) << stages.dump();
    EXPECT_EQ(stages["highestStage"], 1) << stages.dump();
}

}  // namespace
