// The idle hints on the real map of a headless session, stage 0 started by hand: when each hint shows,
// where the hand points, what withdraws it, and a hint whose target is gone when its time comes.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "app/map/MapView.h"
#include "app/tests/LoadedMapTest.h"
#include "engine/testing/TestSupport.h"
#include "floor/tables/ITableModel.h"
#include "foundation/providers/TimeProvider.h"
#include "persistence/remote_config/holders/RemoteStageManagerSettings.h"
#include "service/helpers/PlayerHelperManagerModel.h"
#include "service/helpers/PlayerHelperManagerView.h"
#include "service/helpers/PlayerHelperModel.h"
#include "service/waiter/IWaiterModel.h"

namespace {

using Engine::Vector3;

class PlayerHelperMapTest : public LoadedMapTest {
protected:
    void SetUp() override {
        LoadedMapTest::SetUp();
        if (HasFatalFailure())
            return;
        hints = dynamic_cast<PlayerHelperManagerModel*>(&model->PlayerHelperManager());
        ASSERT_NE(hints, nullptr);
        auto* view = dynamic_cast<MapView*>(map->View());
        ASSERT_NE(view, nullptr);
        hintView = dynamic_cast<PlayerHelperManagerView*>(view->PlayerHelperManager());
        ASSERT_NE(hintView, nullptr);
        ASSERT_NE(hintView->Hand(), nullptr);
        hints->OnDisplayHelper().Add([this](Vector3) { shownAt = Now(); });
        hints->OnHideHelper().Add([this] { ++hidden; });
        model->CustomerManager().OnCustomerAdded().Add(
            [this](ICustomerGroupModel& g) { added.push_back(&g); });
    }

    /// Starts stage 0 as the stage lifecycle does, hints included.
    void StartStage0() {
        auto stages = RemoteStageManagerSettings::Instance().Stages();
        const SettingsRef<IStageSettings> stage(stages, &stages->front());
        model->StartStage(stages->front());
        model->EnableInteractions();
        hints->StartHelpers(0);
        ICustomerSpawnerModel& spawner = model->CustomerManager().CustomerSpawner();
        spawner.LoadStage(stage);
        spawner.StartWave();
        spawner.StartSpawn();
    }
    /// The first group, once it stands in the line; no other follows it.
    ICustomerGroupModel& FirstGroupInLine() {
        EXPECT_TRUE(StepUntil([&] { return !added.empty(); }, 600));
        model->CustomerManager().CustomerSpawner().FreezeAutoSpawn();
        ICustomerGroupModel& group = *added.front();
        EXPECT_TRUE(StepUntil([&] { return group.State() == CustomerGroupState::Queue; }, 600));
        return group;
    }
    static float Now() { return Quorvane::TimeProvider::Instance().Time(); }
    bool HandShown() const { return hintView->Hand()->GetGameObject()->ActiveSelf(); }
    Vector3 Hand() const { return hintView->Hand()->GetTransform()->Position(); }
    /// The hand stands one unit above the point (the scene's rotated root rounds the last digits).
    bool HandAbove(Vector3 point) const { return Vector3::Distance(Hand(), point + Vector3::Up()) < 1e-4f; }
    /// Steps until a hint shows, for at most `seconds`; the time it took.
    std::optional<float> UntilShown(float seconds) {
        const float from = Now();
        shownAt.reset();
        if (!StepUntil([&] { return shownAt.has_value(); }, static_cast<int>(seconds * 60) + 2))
            return std::nullopt;
        return *shownAt - from;
    }
    ITableModel& Table(size_t id) const { return *model->CustomerCentral().Tables().at(id); }

    PlayerHelperManagerModel* hints = nullptr;
    PlayerHelperManagerView* hintView = nullptr;
    std::vector<ICustomerGroupModel*> added;
    std::optional<float> shownAt;
    int hidden = 0;
};

constexpr float kFrame = 1.0f / 60;

TEST_F(PlayerHelperMapTest, UntouchedOnStage0TheLineHintShowsTheGuideTimeAfterTheFirstGroupReachesTheLine) {
    StartStage0();
    ASSERT_TRUE(StepUntil([&] { return !added.empty(); }, 600));
    ICustomerGroupModel& group = *added.front();
    ASSERT_TRUE(StepUntil([&] { return group.State() == CustomerGroupState::Queue; }, 600));
    const float reached = Now();
    EXPECT_FALSE(HandShown());
    ASSERT_TRUE(StepUntil([&] { return shownAt.has_value(); }, 60 * 5));
    EXPECT_NEAR(*shownAt - reached, 3.0f, kFrame + 0.001f);
    EXPECT_EQ(hints->ActiveHelper(), HelperType::Line);
    // Both tables of stage 0 are free and fit the group; neither has a colour, so the first is shown,
    // the hand one unit above it.
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(HandAbove(Table(0).Position())) << Hand().y;
    model->ClearStage();
}

TEST_F(PlayerHelperMapTest, EachStepOfAMealShowsItsHintOverItsTargetAndTheNextTapWithdrawsIt) {
    // Every hint waits the interval's guide time of 3 s, the bin's half of it.
    std::vector<float> delays;
    StartStage0();
    for (const auto& helper : hints->Helpers())
        delays.push_back(dynamic_cast<const PlayerHelperModel&>(*helper).Delay());
    EXPECT_EQ(delays, (std::vector<float>{3, 3, 3, 1.5f}));

    ICustomerGroupModel& group = FirstGroupInLine();
    ASSERT_TRUE(UntilShown(3.1f));
    IWaiterModel& waiter = model->Waiter();
    ITableModel& table = Table(0);

    // Seating withdraws the line hint.
    table.Interact();
    ASSERT_EQ(table.ActiveCustomer(), &group);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(HandShown());
    ASSERT_TRUE(StepUntil([&] { return table.State() == TableState::OrderAvailable; }, 60 * 20));
    table.Interact();
    ASSERT_TRUE(StepUntil([&] { return table.State() == TableState::WaitingOrder; }, 60 * 10));
    IOrderModel& dish = *group.SelectedOrders().front();

    struct Step {
        const char* name;
        HelperType hint;
        std::function<bool()> ready;  // the situation has arisen
        std::function<Vector3()> target;
        std::function<void()> tap;  // the tap that withdraws the hint
        std::function<bool()> done;
    };
    const std::vector<Step> steps = {
        {"the cooked dish", HelperType::FoodSelect, [&] { return dish.Ready(); },
         [&] { return dish.Position(); }, [&] { dish.Interact(); },
         [&] { return !waiter.FoodTray().empty(); }},
        {"the table the tray serves", HelperType::Serve, [] { return true; },
         [&] { return table.Position(); }, [&] { table.Interact(); },
         [&] { return waiter.FoodTray().empty(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(StepUntil(step.ready, 60 * 10));
        const std::optional<float> after = UntilShown(3.1f);
        ASSERT_TRUE(after.has_value());
        EXPECT_LE(*after, 3.0f + kFrame + 0.001f);
        EXPECT_EQ(hints->ActiveHelper(), step.hint);
        EXPECT_TRUE(HandAbove(step.target()));
        const int before = hidden;
        step.tap();
        ASSERT_TRUE(StepUntil(step.done, 60 * 10));
        EXPECT_EQ(hidden, before + 1);
        EXPECT_FALSE(HandShown());
    }
    // Served: nothing is left to hint at.
    EXPECT_FALSE(UntilShown(4).has_value());
    EXPECT_TRUE(hints->Timers().empty());
    model->ClearStage();
}

TEST_F(PlayerHelperMapTest, ALineHintWhoseTablesAreGoneWhenItsTimeComesIsWithdrawnAndLoggedWithoutThrowing) {
    Testing::LogCapture log;
    StartStage0();
    FirstGroupInLine();
    ASSERT_EQ(hints->Timers().size(), 1u);
    // The tables lose their seats without telling the hint.
    for (ITableModel* table : model->CustomerCentral().Tables())
        table->SetCapacity(0);
    EXPECT_FALSE(UntilShown(3.5f).has_value());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "Line Helper: There are no available tables for this Customer Group"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0);
    EXPECT_TRUE(hints->Timers().empty());
    EXPECT_EQ(hints->ActiveHelper(), HelperType::Inactive);
    EXPECT_FALSE(HandShown());

    // With seats again, the next selection reports anew and shows.
    Table(1).SetCapacity(2);
    model->CustomerInteractionHandler().Clear();
    ASSERT_TRUE(UntilShown(3.1f).has_value());
    EXPECT_TRUE(HandAbove(Table(1).Position()));
    model->ClearStage();
}

}  // namespace
