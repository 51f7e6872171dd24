// One group's meal on the real map of a headless session: seated, its order taken by the waiter, the
// ticket flown to the kitchen and cooked, the dish carried back and served, and the payment left.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/map/MapManager.h"
#include "app/map/MapModel.h"
#include "app/map/MapTemplates.h"
#include "app/session/GameSession.h"
#include "app/tests/LoadedMapTest.h"
#include "engine/core/Time.h"
#include "floor/tables/ITableModel.h"
#include "online/analytics/Analytics.h"
#include "persistence/remote_config/holders/RemoteStageManagerSettings.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "service/waiter/IWaiterModel.h"

namespace {

class StageServiceTest : public LoadedMapTest {
protected:
    /// The names of the analytics events sent since the last call.
    static std::vector<std::string> Sent() {
        auto& firebase = *ApplicationSession::AnalyticsSinks().Firebase;
        std::vector<std::string> names;
        for (const auto& event : firebase.Captured())
            names.push_back(event.Name);
        firebase.ClearCapture();
        return names;
    }
    static bool Has(const std::vector<std::string>& names, const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(StageServiceTest, ATableTapTakesTheOrderTheKitchenCooksItAndTwoTapsServeItForAPayment) {
    auto stages = RemoteStageManagerSettings::Instance().Stages();
    const SettingsRef<IStageSettings> stage(stages, &stages->front());
    ICustomerManagerModel& manager = model->CustomerManager();
    ICustomerSpawnerModel& spawner = manager.CustomerSpawner();
    std::vector<ICustomerGroupModel*> added;
    manager.OnCustomerAdded().Add([&](ICustomerGroupModel& g) { added.push_back(&g); });
    model->StartStage(stages->front());
    model->EnableInteractions();
    spawner.LoadStage(stage);
    spawner.StartWave();
    spawner.StartSpawn();
    ASSERT_TRUE(StepUntil([&] { return !added.empty(); }, 600));
    ICustomerGroupModel& group = *added[0];
    ASSERT_TRUE(StepUntil([&] { return group.State() == CustomerGroupState::Queue; }, 600));

    ITableModel& table = *model->CustomerCentral().Tables().front();
    IWaiterModel& waiter = model->Waiter();
    table.Interact();
    ASSERT_EQ(table.ActiveCustomer(), &group);
    EXPECT_EQ(waiter.State(), WaiterState::Idle) << "the waiter heard the seating tap first";
    ASSERT_TRUE(StepUntil([&] { return table.State() == TableState::OrderAvailable; }, 60 * 20));

    Sent();
    table.Interact();
    EXPECT_EQ(waiter.State(), WaiterState::MovingToCollectOrder);
    ASSERT_TRUE(StepUntil([&] { return table.State() == TableState::WaitingOrder; }, 60 * 10));
    EXPECT_TRUE(Has(Sent(), "order_taken"));
    const float collected = Engine::Time::time();
    ASSERT_FALSE(group.SelectedOrders().empty());
    IOrderModel& dish = *group.SelectedOrders().front();
    ASSERT_FALSE(dish.IsAppliance());

    // 0.4 s to the board, 0.5 s to the stove, 2 s of cooking at level 1; a frame or two for each arrival.
    ASSERT_TRUE(StepUntil([&] { return dish.IsPreparing(); }, 60 * 5));
    const float cookingFrom = Engine::Time::time();
    EXPECT_NEAR(cookingFrom - collected, 0.9f, 0.1f);
    ASSERT_TRUE(StepUntil([&] { return dish.Ready(); }, 60 * 5));
    EXPECT_NEAR(Engine::Time::time() - cookingFrom, 2.0f, 0.1f);

    dish.Interact();
    ASSERT_TRUE(StepUntil([&] { return !waiter.FoodTray().empty(); }, 60 * 10));
    EXPECT_EQ(waiter.FoodTray().front(), &dish);
    const int delivered = GameSession::Current()->Analytics()->TotalOrdersDelivered();
    Sent();
    table.Interact();
    ASSERT_TRUE(StepUntil([&] { return waiter.FoodTray().empty(); }, 60 * 10));
    EXPECT_TRUE(Has(Sent(), "dish_delivered"));
    EXPECT_EQ(GameSession::Current()->Analytics()->TotalOrdersDelivered(), delivered + 1);

    ASSERT_TRUE(StepUntil([&] { return table.State() == TableState::Eating; }, 60 * 2));
    std::vector<int> payments;
    model->CustomerCentral().OnTableRewardCollected().Add(
        [&payments](int amount) { payments.push_back(amount); });
    table.CompleteServeSequence();
    // The table's money stack collects the payment as it shows, so the table is free at once.
    EXPECT_EQ(table.State(), TableState::Empty);
    ASSERT_EQ(payments.size(), 1u);
    const int payment = payments.front();
    EXPECT_TRUE(payment >= 5 && payment <= 8) << payment;
    model->ClearStage();
}

}  // namespace
