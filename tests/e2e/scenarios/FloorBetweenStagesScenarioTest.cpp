// The floor as the next stage finds it: the bot plays stage 0, the player goes on to stage 1, and
// nothing of the first stage's service is left lying on the tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/tables/TableView.h"
#include "tests/e2e/scenarios/ScenarioTest.h"

namespace {

class FloorBetweenStagesScenarioTest : public ScenarioTest {
protected:
    /// The coin piles drawn on the tables.
    static std::vector<std::string> ShownCoins() {
        std::vector<std::string> shown;
        for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
            for (Engine::GameObject* root : scene->GetRootGameObjects())
                for (TableView* table : root->GetComponentsInChildren<TableView>(false))
                    for (const Engine::SpriteRenderer* sprite :
                         table->GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(false))
                        if (sprite->Sprite() == "TableCoins")
                            shown.push_back("table " + std::to_string(table->Id()));
        return shown;
    }
};

TEST_F(FloorBetweenStagesScenarioTest, TheNextStageStartsWithNoCoinsOfTheLastOnTheTables) {
    // The player taps play in each stage's popup and next on each result.
    StagePlayer::SetHoldAtPopup(false);
    StartGame();
    StartBot();
    IStageManagerModel& manager = StageManager();
    std::vector<std::string> coinsAtStart;
    int starts = 0;
    ScopedListener<> started(manager.OnStageStarted(), [&] {
        ++starts;
        if (starts == 2)
            coinsAtStart = ShownCoins();
    });
    int paidInStageZero = 0;
    ScopedListener<int> paid(model->CustomerCentral().OnTableRewardCollected(), [&](int) {
        if (starts == 1)
            ++paidInStageZero;
    });
    ASSERT_TRUE(Play([&] { return starts >= 2; }, 300 * FramesPerSecond)) << "stage 1 never started";
    ASSERT_GT(paidInStageZero, 0) << "no table of stage 0 was paid, so none could keep its coins";
    EXPECT_TRUE(coinsAtStart.empty()) << "coins of stage 0 lie on " << coinsAtStart.front();
}

}  // namespace
