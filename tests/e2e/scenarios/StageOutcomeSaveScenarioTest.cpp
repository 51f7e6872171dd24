// A won stage's outcome (its coins, its stars, its completion and the next stage's unlock) is in the save
// records whole or not at all, at every frame from the stage's end to the saga map's return, so a quit at
// any of them saves all of it or none; and a quit while the results show, then a start on the same
// folder, finds the whole of it.

#include <gtest/gtest.h>

#include <string>

#include "app/startup/LoadingScene.h"
#include "common/stage/IStageModel.h"
#include "foundation/threading/MainThread.h"
#include "persistence/IPersistence.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/records/GameSessionData.h"
#include "persistence/records/StageManagerData.h"
#include "tests/e2e/bot/ScopedListener.h"
#include "tests/e2e/scenarios/ScenarioTest.h"

namespace {

/// The parts of a stage's outcome as the save records hold them now, which is what a flush writes.
struct Outcome {
    int coins = 0;
    int stars = 0;
    bool completed = false;
    int highestStage = 0;
    bool nextUnlocked = false;

    std::string Describe() const {
        return "coins " + std::to_string(coins) + ", stars " + std::to_string(stars) +
               (completed ? ", completed" : ", not completed") + ", highest stage " +
               std::to_string(highestStage) + (nextUnlocked ? ", next unlocked" : ", next locked");
    }
};

class StageOutcomeSaveScenarioTest : public ScenarioTest {
protected:
    static Outcome Saved() {
        const StageManagerData& data =
            *ApplicationSession::Persistence()->GameSaveFile()->Model()->GameSessionData->StageManagerData;
        Outcome outcome;
        outcome.coins = CoinWallet().Current();
        outcome.stars = data.Stages.at(0).Stars;
        outcome.completed = data.Stages.at(0).Progress == StageProgress::Completed;
        outcome.highestStage = data.HighestStage;
        outcome.nextUnlocked = data.Stages.at(1).Progress != StageProgress::Locked;
        return outcome;
    }
    /// Whether the record holds the won stage's whole outcome over the one before it, or none of it.
    static bool WholeOrNone(const Outcome& before, const Outcome& now, bool& whole) {
        whole = now.coins > before.coins && now.stars > 0 && now.completed && now.highestStage == 1 &&
                now.nextUnlocked;
        const bool none = now.coins == before.coins && now.stars == before.stars && !now.completed &&
                          now.highestStage == before.highestStage && !now.nextUnlocked;
        return whole || none;
    }
    /// Plays the first stage with the bot until it stops, won.
    void WinTheFirstStage() {
        StartBot();
        StagePlayer::SetHoldAtPopup(false);
        StageManager().Stages().at(0)->Select();
        ASSERT_TRUE(PlayUntilStopped(120)) << "the stage never ended";
        StagePlayer::SetHoldAtPopup(true);
        bot.reset();
        ASSERT_TRUE(StageManager().StageGoalComplete()) << "the bot lost the stage";
    }
};

TEST_F(StageOutcomeSaveScenarioTest, FromAWonStagesEndToTheMapsReturnTheRecordsHoldItsWholeOutcomeOrNone) {
    StartGame();
    const Outcome before = Saved();
    ASSERT_EQ(before.highestStage, 0);
    ASSERT_FALSE(before.completed);

    WinTheFirstStage();
    bool whole = false;
    const Outcome atStop = Saved();
    EXPECT_TRUE(WholeOrNone(before, atStop, whole)) << "at the stop: " << atStop.Describe();
    EXPECT_TRUE(whole) << "the stop credits the coins, so the rest of the outcome is due with them: "
                       << atStop.Describe();

    bool returned = false;
    ScopedListener<> finished(GameSession::Current()->SagaManager()->OnSagaMapAnimationsFinished(),
                              [&] { returned = true; });
    int frame = 0;
    int halfSaved = 0;
    ASSERT_TRUE(Play(
        [&] {
            ++frame;
            const Outcome now = Saved();
            bool nowWhole = false;
            if (!WholeOrNone(before, now, nowWhole) && halfSaved++ == 0)
                ADD_FAILURE() << frame << " frames after the stop the records hold half the outcome: "
                              << now.Describe();
            return returned;
        },
        FramesPerSecond * 60))
        << "the saga map never came back";
    EXPECT_EQ(halfSaved, 0);
    EXPECT_TRUE(GameSession::Current()->SagaManager()->IsOpen());
    const Outcome onTheMap = Saved();
    EXPECT_EQ(onTheMap.coins, atStop.coins);
    EXPECT_EQ(onTheMap.stars, atStop.stars);
    EXPECT_EQ(onTheMap.highestStage, 1);
}

TEST_F(StageOutcomeSaveScenarioTest, AQuitWhileTheResultsShowKeepsTheWholeWinForTheNextStart) {
    StartGame();
    WinTheFirstStage();
    // A second into the results, as a player who closes the game on them.
    for (int i = 0; i < FramesPerSecond; ++i)
        Frame();
    ASSERT_FALSE(GameSession::Current()->SagaManager()->IsOpen()) << "the results have already gone";
    const Outcome saved = Saved();
    Engine::Application::Quit();
    Engine::Runtime::Shutdown();
    ApplicationSession::FinishPendingWork();
    ASSERT_EQ(ApplicationSession::QuitSaveError(), "");

    // The next start, on the same folder.
    Engine::Runtime::Reset();
    ApplicationSession::ResetForTests();
    Quorvane::Threading::MainThread::ResetForTests();
    LoadingScene::ResetForTests();
    GameScenes::RegisterAll();
    StartGame();
    const Outcome restarted = Saved();
    EXPECT_EQ(restarted.coins, saved.coins);
    EXPECT_EQ(restarted.stars, saved.stars);
    EXPECT_TRUE(restarted.completed);
    EXPECT_EQ(restarted.highestStage, 1);
    EXPECT_TRUE(restarted.nextUnlocked);
    EXPECT_EQ(StageManager().Stages().at(1)->Progress(), StageProgress::Unlocked);
}

}  // namespace
