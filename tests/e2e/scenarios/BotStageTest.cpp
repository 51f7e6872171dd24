// The bot on the first stage of the loaded map, started by hand as the stage tests do: it seats the
// three groups, takes their orders, fetches and serves their dishes, and each group pays.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "floor/tables/ITableModel.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "persistence/remote_config/holders/RemoteStageManagerSettings.h"
#include "service/kitchen/ITrashModel.h"
#include "service/waiter/ChainedActionsTagManagerView.h"
#include "service/waiter/ChainedActionsTagView.h"
#include "service/waiter/IWaiterModel.h"
#include "tests/e2e/bot/ScopedListener.h"
#include "tests/e2e/bot/ScreenTapper.h"
#include "tests/e2e/scenarios/ScenarioTest.h"

namespace {

class BotStageTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        StartGame();
        LeaveTheSagaMap();
    }
    void TearDown() override {
        spawned.reset();
        ScenarioTest::TearDown();
    }
    /// Sets stage `index` of the default path up on the map and starts its wave, taps on, as the stage
    /// start does; the wave ends after the stage's number of groups, as its group limit ends it.
    void StartStageByHand(size_t index) {
        auto stages = RemoteStageManagerSettings::Instance().Stages();
        ASSERT_LT(index, stages->size());
        const StageSettings& settings = (*stages)[index];
        const SettingsRef<IStageSettings> stage(stages, &settings);
        ICustomerSpawnerModel& spawner = model->CustomerManager().CustomerSpawner();
        const int limit = settings.Constraint().ClientAmount();
        spawned = std::make_unique<ScopedListener<ICustomerGroupModel&>>(
            model->CustomerManager().OnCustomerAdded(), [this, &spawner, limit](ICustomerGroupModel& group) {
                spawnedIds.push_back(group.Id());
                if (++groups == limit)
                    spawner.FinishWave();
            });
        model->StartStage(settings);
        model->EnableInteractions();
        spawner.LoadStage(stage);
        spawner.StartWave();
        spawner.StartSpawn();
    }

    int groups = 0;
    // Group ids count on across the process, so a test reads the ones its stage spawned.
    std::vector<int> spawnedIds;
    std::unique_ptr<ScopedListener<ICustomerGroupModel&>> spawned;
};

TEST_F(BotStageTest, TheBotSeatsTakesOrdersServesAndIsPaidForEachOfTheThreeGroups) {
    ICustomerCentralModel& central = model->CustomerCentral();
    std::set<int> seated;  // group ids
    int ordersTaken = 0;
    int dishesDelivered = 0;
    std::vector<int> payments;
    std::vector<std::unique_ptr<ScopedListener<ICustomerGroupModel&, bool>>> seatings;
    for (ITableModel* table : central.Tables()) {
        seatings.push_back(std::make_unique<ScopedListener<ICustomerGroupModel&, bool>>(
            table->OnCustomerAssigned(),
            [&](ICustomerGroupModel& group, bool) { seated.insert(group.Id()); }));
    }
    ScopedListener<> orders(central.OnTableOrderCollected(), [&] { ++ordersTaken; });
    ScopedListener<IOrderModel&> deliveries(model->Waiter().OnFoodDelivered(),
                                            [&](IOrderModel&) { ++dishesDelivered; });
    ScopedListener<int> paid(central.OnTableRewardCollected(), [&](int coins) { payments.push_back(coins); });

    StartStageByHand(0);
    Bot& player = StartBot();
    const bool allPaid = Play([&] { return payments.size() >= 3; }, FramesPerSecond * 120);

    ASSERT_TRUE(allPaid) << "paid " << payments.size() << " of 3; seated " << seated.size() << ", orders "
                         << ordersTaken << ", delivered " << dishesDelivered;
    EXPECT_EQ(seated.size(), 3u);
    ASSERT_EQ(spawnedIds.size(), 3u);
    for (int id : spawnedIds) {
        EXPECT_TRUE(seated.count(id)) << "group " << id << " was never seated";
    }
    EXPECT_EQ(ordersTaken, 3);
    EXPECT_EQ(dishesDelivered, 3);
    for (int coins : payments)
        EXPECT_TRUE(coins >= 5 && coins <= 8) << coins;
    EXPECT_GE(player.Count(BotMove::Seat), 3);
    EXPECT_EQ(player.Count(BotMove::TakeOrder), 3);
    EXPECT_EQ(player.Count(BotMove::Fetch), 3);
    EXPECT_EQ(player.Count(BotMove::Serve), 3);
    EXPECT_EQ(player.Count(BotMove::Dump), 0) << "every dish fetched was wanted";
    model->ClearStage();
}

// Tables of three colours, the last one larger; each case seats its groups one after another, each
// staying seated, and names the table each one gets: its colour's when that is free and fits, else
// the first free one that fits.
TEST_F(BotStageTest, TheSelectedGroupSitsAtAFreeTableThatFitsItsColourFirst) {
    struct Group {
        int size;
        MatchColor color;
    };
    struct Case {
        const char* name;
        std::vector<Group> groups;
        std::vector<int> tables;
    };
    const std::vector<Case> cases = {
        {"its colour, not the first table", {{1, MatchColor::Blue}}, {1}},
        {"its colour, the last table", {{2, MatchColor::Green}}, {2}},
        {"no colour: the first table", {{1, MatchColor::Neutral}}, {0}},
        {"its colour taken: the first free", {{1, MatchColor::Blue}, {1, MatchColor::Blue}}, {1, 0}},
        {"too large for its colour's table", {{3, MatchColor::Red}}, {2}},
    };
    const auto stage = std::make_shared<const StageSettings>(
        0, StageGoalSettings(StageGoalType::ServeCustomer, {1}), StageConstraintSettings(0, 10), 0, 1, 0,
        std::vector<TableStageSettings>{{2, MatchColor::Red}, {2, MatchColor::Blue}, {4, MatchColor::Green}});
    ICustomerCentralModel& central = model->CustomerCentral();
    ICustomerSpawnerModel& spawner = model->CustomerManager().CustomerSpawner();
    StartBot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->ClearStage();
        model->StartStage(*stage);
        model->EnableInteractions();
        spawner.LoadStage(stage);
        spawner.StartWave();
        for (size_t i = 0; i < c.groups.size(); ++i) {
            std::shared_ptr<ICustomerGroupModel> group =
                spawner.SpawnCustomer(c.groups[i].size, 1, 0, c.groups[i].color, nullptr);
            ASSERT_NE(group, nullptr);
            const auto seatedAt = [&]() -> const ITableModel* {
                for (const ITableModel* table : central.Tables()) {
                    if (table->ActiveCustomer() == group.get())
                        return table;
                }
                return nullptr;
            };
            ASSERT_TRUE(Play([&] { return seatedAt() != nullptr; }, FramesPerSecond * 30))
                << "group " << i << " was never seated";
            EXPECT_EQ(seatedAt()->Id(), c.tables[i]) << "group " << i;
        }
    }
    model->ClearStage();
}

// A group that orders only a counter product: its order is taken without the waiter, nothing goes to
// the kitchen, and the bot brings the item from the counter.
TEST_F(BotStageTest, ACounterOnlyGroupSkipsCollectionAndIsServedFromTheCounter) {
    const auto stage = std::make_shared<const StageSettings>(
        0, StageGoalSettings(StageGoalType::ServeCustomer, {1}), StageConstraintSettings(0, 1), 0, 1, 1,
        std::vector<TableStageSettings>{{2, MatchColor::Neutral}});
    ICustomerCentralModel& central = model->CustomerCentral();
    ICustomerSpawnerModel& spawner = model->CustomerManager().CustomerSpawner();
    IWaiterModel& waiter = model->Waiter();
    int skipped = 0;
    int waiterCollections = 0;
    int fromCounter = 0;
    std::vector<IOrderModel*> fetched;
    std::vector<IOrderModel*> delivered;
    std::vector<int> payments;
    ScopedListener<IOrderModel*> collections(waiter.OnOrderCollected(),
                                             [&](IOrderModel*) { ++waiterCollections; });
    ScopedListener<IOrderModel&> pickUps(waiter.OnFoodCollected(),
                                         [&](IOrderModel& item) { fetched.push_back(&item); });
    ScopedListener<IOrderModel&> handOvers(waiter.OnFoodDelivered(),
                                           [&](IOrderModel& item) { delivered.push_back(&item); });
    ScopedListener<IOrderModel&> counter(model->ApplianceCounter().OnApplianceRemoved(),
                                         [&](IOrderModel&) { ++fromCounter; });
    ScopedListener<int> paid(central.OnTableRewardCollected(), [&](int coins) { payments.push_back(coins); });
    int tickets = 0;
    ScopedListener<IOrderTicketModel&> kitchen(model->OrderQueue().OnOrderTicketAdded(),
                                               [&](IOrderTicketModel&) { ++tickets; });
    model->StartStage(*stage);
    model->EnableInteractions();
    spawner.LoadStage(stage);
    spawner.StartWave();
    std::shared_ptr<ICustomerGroupModel> group = spawner.SpawnCustomer(1, 0, 1, MatchColor::Neutral, nullptr);
    ASSERT_NE(group, nullptr);
    ScopedListener<> skip(group->OnCollectOrderSkipped(), [&] { ++skipped; });
    Bot& player = StartBot();

    ASSERT_TRUE(Play([&] { return !payments.empty(); }, FramesPerSecond * 60))
        << "fetched " << fetched.size() << ", delivered " << delivered.size();

    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(waiterCollections, 0) << "the waiter walked to take an order there was none to take";
    EXPECT_EQ(player.Count(BotMove::TakeOrder), 0);
    EXPECT_EQ(tickets, 0) << "a ticket went to the kitchen";
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_TRUE(fetched.front()->IsAppliance());
    EXPECT_EQ(fromCounter, 1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered.front(), fetched.front());
    EXPECT_EQ(payments.size(), 1u);
    EXPECT_GT(payments.front(), 0);
    model->ClearStage();
}

// The group whose dish the waiter carries is taken off the floor: nobody wants the tray any more, so the
// bot has it emptied into the bin.
TEST_F(BotStageTest, ATrayNobodyWantsIsDumped) {
    const auto stage = std::make_shared<const StageSettings>(
        0, StageGoalSettings(StageGoalType::ServeCustomer, {1}), StageConstraintSettings(0, 1), 0, 1, 0,
        std::vector<TableStageSettings>{{2, MatchColor::Neutral}});
    ICustomerSpawnerModel& spawner = model->CustomerManager().CustomerSpawner();
    IWaiterModel& waiter = model->Waiter();
    int dumps = 0;
    ScopedListener<> dumped(waiter.OnDumpFood(), [&] { ++dumps; });
    model->StartStage(*stage);
    model->EnableInteractions();
    spawner.LoadStage(stage);
    spawner.StartWave();
    std::shared_ptr<ICustomerGroupModel> group = spawner.SpawnCustomer(1, 1, 0, MatchColor::Neutral, nullptr);
    ASSERT_NE(group, nullptr);
    Bot& player = StartBot();
    for (int frame = 0; frame < FramesPerSecond * 60 && waiter.FoodTray().empty(); ++frame) {
        Frame();
        player.Update(Engine::Time::time());
    }
    ASSERT_EQ(waiter.FoodTray().size(), 1u) << "the bot never fetched the dish";
    ASSERT_EQ(player.Count(BotMove::Serve), 0);

    group->TeleportOutsideRestaurant();
    ASSERT_TRUE(Play([&] { return dumps > 0; }, FramesPerSecond * 20)) << "the tray was never dumped";
    EXPECT_TRUE(waiter.FoodTray().empty());
    EXPECT_EQ(player.Count(BotMove::Dump), 1);
    EXPECT_EQ(player.Count(BotMove::Serve), 0);
    model->ClearStage();
}

// Taps on the bin while the waiter walks to it for the first one: its tag is bright, the three queued
// behind it faint, and all go once he has reached it.
TEST_F(BotStageTest, ThreeTapsWhileTheWaiterWalksLeaveOneHighlightedTagAndThreeFaint) {
    StartStageByHand(0);
    ScreenTapper screen(*map);
    const auto looks = [this] {
        std::string shown;
        for (const ChainedActionsTagView* tag : map->View()
                                                    ->ChainedActionsManager()
                                                    ->GetGameObject()
                                                    ->GetComponentsInChildren<ChainedActionsTagView>(false))
            shown += tag->Highlighted() && !tag->Faint()   ? "H"
                     : tag->Faint() && !tag->Highlighted() ? "f"
                                                           : "?";
        return shown;
    };
    // The black fade over the map lifts first; it takes the taps while it covers the floor.
    Play([] { return false; }, 2 * FramesPerSecond);
    for (int tap = 0; tap < 4; ++tap)
        screen.TapTrash(model->Trash(), {});
    ASSERT_TRUE(Play([&] { return !screen.Pending(); }, 20));
    ASSERT_TRUE(screen.Missed().empty()) << screen.Missed().front();
    EXPECT_NE(model->Waiter().State(), WaiterState::Idle) << "the waiter is still on his way to the bin";
    EXPECT_EQ(looks(), "Hfff");
    std::vector<std::string> seen{looks()};
    ASSERT_TRUE(Play(
        [&] {
            if (looks() != seen.back())
                seen.push_back(looks());
            return looks().empty();
        },
        FramesPerSecond * 30));
    // Once he is at the bin, the queued taps on it need no walk and end in the same frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"Hfff", ""}));
    model->ClearStage();
}

}  // namespace
