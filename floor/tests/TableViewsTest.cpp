/*
 * Runs the floor's table models, their views and the controller between them together, on
 * templates registered in code. The fixture builds three tables at pivots, and the tests lay them
 * out with UpdateTables, seat and serve groups through the models, and read the result from the
 * views, the recorded sounds and the coin bursts. Time moves when a test steps frames or seconds,
 * so waits such as the decision time are passed explicitly. Some tests call a TableView directly
 * to check a step without a group.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/input/LayerMask.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "floor/IComboListener.h"
#include "floor/central/CustomerCentralController.h"
#include "floor/central/CustomerCentralModel.h"
#include "floor/central/CustomerCentralView.h"
#include "floor/central/FloorTemplates.h"
#include "floor/groups/CustomerGroupModelFactory.h"
#include "floor/order_views/OrderProductVisualDatabase.h"
#include "floor/order_views/OrderTemplates.h"
#include "floor/order_views/OrderTicketView.h"
#include "floor/order_views/OrderView.h"
#include "floor/order_views/OrderViewFactory.h"
#include "floor/orders/OrderManagerModel.h"
#include "floor/orders/OrderModelFactory.h"
#include "floor/tables/TableControllerFactory.h"
#include "floor/tables/TableModelFactory.h"
#include "floor/tables/TablePivot.h"
#include "floor/tables/TableView.h"
#include "floor/tables/TableViewFactory.h"
#include "floor/tests/FloorSounds.h"
#include "floor/tests/FloorTestSupport.h"
#include "floor/tests/GroupTestSupport.h"
#include "foundation/core/Exceptions.h"
#include "service/counter/ApplianceModelFactory.h"
#include "ui/kit/localization/LocalizationParamsManager.h"
#include "ui/kit/particles/UIParticles.h"

namespace {

using namespace FloorTesting;

// Fills the listener that the central model's constructor takes, so that tables can be played
// without any combo reaction.
class SilentComboListener final : public IComboListener {
public:
    void OnClientAssigned(Engine::Vector3) override {}
    void OnMatchAssigned(Engine::Vector3) override {}
    void OnOrderCollected(Engine::Vector3) override {}
    void OnFoodServed(Engine::Vector3) override {}
};

/// Notes every burst of coins instead of flying them.
class TestParticles final : public UIParticles {
public:
    // Answers with the full amount, as if the coins had been made, and keeps the arguments for the
    // test to compare.
    int CreateAndPlay(int amount, std::optional<Engine::Vector3> origin, bool delayed) override {
        bursts.push_back({amount, origin, delayed});
        return amount;
    }
    struct Burst {
        int amount;
        std::optional<Engine::Vector3> origin;
        bool delayed;
    };
    std::vector<Burst> bursts;
};

// Owns the model, the controller and the seated groups. The controller works on references to the
// model and the central view, so the three are built and taken down in a fixed order.
class TableViewsTest : public GroupModelsTest {
protected:
    // The order counts: the templates are registered before the database asks for them, the pivots
    // are given to the central view before the controller is made, and the model is initialized
    // last, with the controller already in place.
    void SetUp() override {
        FloorTest::SetUp();
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        FloorTemplates::Register();
        OrderTemplates::Register();
        SetUpOrders(0, 1);
        // One furniture template per colour a table takes in these tests. NotDefined has no entry,
        // as it leaves the furniture as it is.
        for (MatchColor color :
             {MatchColor::Neutral, MatchColor::Red, MatchColor::Green, MatchColor::Blue, MatchColor::Yellow})
            tablesDatabase.tables.push_back({color, FloorTemplates::TableTemplate(color)});
        centralView = Engine::GameObject::Create("Tables")->AddComponent<CustomerCentralView>();
        std::vector<TablePivot*> pivots;
        for (int i = 0; i < 3; ++i) {
            auto* pivot =
                Engine::GameObject::Create("Pivot" + std::to_string(i), centralView->GetTransform());
            // Pivots stand 3 apart along x, and a waiter point lies 1 along z from its pivot, so
            // table 2 has its waiter at (6, 0, 1).
            pivot->GetTransform()->SetPosition({3.0f * static_cast<float>(i), 0, 0});
            auto* waiter = Engine::GameObject::Create("WaiterPoint", pivot->GetTransform())->GetTransform();
            waiter->SetLocalPosition({0, 0, 1});
            pivots.push_back(pivot->AddComponent<TablePivot>());
            pivots.back()->SetWaiterPoint(waiter);
        }
        centralView->SetTablePivots(pivots);
        particles = Engine::GameObject::Create("Coins")->AddComponent<TestParticles>();
        central = std::make_unique<CustomerCentralModel>(speed, std::make_unique<CustomerCentralSettings>(),
                                                         std::make_unique<TableModelFactory>(), combo);
        const OrderProductVisualDatabase* dishes = OrderProductVisualDatabase::Instance();
        controller = std::make_unique<CustomerCentralController>(
            *central, *centralView, std::make_unique<OrderViewFactory>(*dishes),
            std::make_unique<TableViewFactory>(tablesDatabase, particles),
            std::make_unique<TableControllerFactory>(sfx, dishes));
        central->Initialize();
    }
    // The controller is disposed while the model it refers to is still alive. The groups go after
    // the model, because its tables were handed references to them.
    void TearDown() override {
        controller->Dispose();
        central.reset();
        groups.clear();
        GroupModelsTest::TearDown();
    }
    ITableModel& Table(int id) const { return *central->Tables().at(static_cast<std::size_t>(id)); }
    // An id out of range, negative ones included, throws from at, and a view of another type
    // throws from the reference cast, so a test never goes on with a bad view.
    TableView& ViewOf(int id) const {
        return dynamic_cast<TableView&>(*centralView->Tables().at(static_cast<std::size_t>(id)));
    }
    /// A group of the colour and size, wanting one dish, seated at table 0.
    ICustomerGroupModel& SeatedAtTableZero(MatchColor color, int size = 2) {
        CustomerGroupModelFactory factory = GroupFactory();
        groups.push_back(factory.Create(color, 0));
        ICustomerGroupModel& group = *groups.back();
        // Size and number of dishes are set before Initialize, which also takes the table's
        // chairs; the group is offered to the table after that.
        group.SetGroupSize(size);
        group.SetNumberOfDishes(1, 0);
        group.Initialize(Table(0).Chairs());
        EXPECT_TRUE(Table(0).AssignCustomer(group)) << "table 0 took no group";
        return group;
    }
    /// A group of `size` seated at table 0 (4 seats) and served its one dish: it eats.
    ICustomerGroupModel& Eating(int size = 2) {
        central->UpdateTables({TableStageSettings(4, MatchColor::Neutral)});
        ICustomerGroupModel& group = SeatedAtTableZero(MatchColor::Neutral, size);
        // Waits out the decision time with 0.1 s to spare, so that the order can be collected. The
        // group wants one dish, so the front order is its whole order and serving it leaves
        // nothing to wait for.
        Seconds(balance.DecisionTime() + 0.1f);
        Table(0).CollectOrder();
        EXPECT_TRUE(Table(0).ReceiveOrder(*group.SelectedOrders().front()));
        // The state is read after a few frames, not straight after the dish is received.
        Frames(10);
        EXPECT_EQ(ToString(Table(0).State()), "Eating");
        return group;
    }

    // These are declared above the model and the controller built from them, so they are destroyed
    // after them.
    TestGameSpeedSettings speed;
    SilentComboListener combo;
    CustomerCentralVisualDatabase tablesDatabase;
    FloorSounds sfx;
    // Borrowed: this component and the particles belong to their game objects, not to the fixture.
    CustomerCentralView* centralView = nullptr;
    TestParticles* particles = nullptr;
    std::unique_ptr<CustomerCentralModel> central;
    std::unique_ptr<CustomerCentralController> controller;
    std::vector<std::unique_ptr<ICustomerGroupModel>> groups;
};

// No stage has been laid out here, so these positions and the four chairs are already in the
// models after SetUp, whatever capacity a stage later gives.
TEST_F(TableViewsTest, EachTableStandsAtItsPivotAndTellsItsModelWhereItsChairsAndPointsAre) {
    EXPECT_EQ(controller->TableViews(), (std::vector<int>{0, 1, 2}));
    for (int id = 0; id < 3; ++id) {
        SCOPED_TRACE(id);
        TableView& view = ViewOf(id);
        EXPECT_EQ(view.Id(), id);
        EXPECT_EQ(view.GetTransform()->Parent(), centralView->GetTablePivot(id)->GetTransform());
        EXPECT_EQ(Table(id).Position(), view.Position());
        EXPECT_EQ(Table(id).FoodPosition(), view.FoodPivot()->Position());
        EXPECT_EQ(Table(id).OrderOrigin(), view.TicketPivot()->Position());
        EXPECT_EQ(Table(id).WaiterPosition(), (Engine::Vector3{3.0f * static_cast<float>(id), 0, 1}));
        ASSERT_EQ(Table(id).Chairs().size(), 4u);
        EXPECT_EQ(Table(id).Chairs(), view.GetSlots());
    }
}

TEST_F(TableViewsTest, TheTableShowsFurnitureInItsColourWithAChairPerSeat) {
    struct Case {
        const char* name;
        int capacity;
        MatchColor color;
        bool shown;
        const char* furniture;  // none: no furniture
        std::vector<bool> chairs;
    };
    // The furniture has four chairs whatever the capacity, and the first ones up to the capacity
    // are active. Capacity 0 hides the table's object, but its furniture is still made in the
    // stage's colour.
    const std::vector<Case> cases = {
        {"a table of capacity 0 is hidden",
         0,
         MatchColor::Red,
         false,
         "TableRed",
         {false, false, false, false}},
        {"a red table of 2", 2, MatchColor::Red, true, "TableRed", {true, true, false, false}},
        {"a blue table of 4", 4, MatchColor::Blue, true, "TableBlue", {true, true, true, true}},
        {"a neutral table of 1", 1, MatchColor::Neutral, true, "TableNeutral", {true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A list with one entry lays out table 0, and the cases reuse that table, so each layout
        // follows on from the one before.
        central->UpdateTables({TableStageSettings(c.capacity, c.color)});
        TableView& view = ViewOf(0);
        EXPECT_EQ(view.GetGameObject()->ActiveSelf(), c.shown);
        TableEvolutionsView* furniture = view.ActiveEvolution();
        ASSERT_NE(furniture, nullptr);
        EXPECT_EQ(furniture->GetGameObject()->Name(), c.furniture);
        const std::vector<Engine::GameObject*> chairs = furniture->Chairs();
        ASSERT_EQ(chairs.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(chairs[i]->ActiveSelf(), c.chairs[i]) << "chair " << i;
        Frames(1);  // the replaced furniture goes at the end of the frame
    }
}

TEST_F(TableViewsTest, ALevelBeforeTheFirstColourIsAppliedWhenItArrivesAndNoColourKeepsTheFurniture) {
    TableView& view = ViewOf(1);
    EXPECT_EQ(view.ActiveEvolution(), nullptr);  // a table not yet laid out has no furniture
    // The level counts chairs: 3 leaves the chair at index 2 shown and the one at index 3 hidden.
    // It has to be remembered, as there is no furniture to apply it to until a colour comes.
    view.SetLevel(3);
    EXPECT_EQ(view.ActiveEvolution(), nullptr);
    view.SetColor(MatchColor::Green);
    ASSERT_NE(view.ActiveEvolution(), nullptr);
    EXPECT_TRUE(view.ActiveEvolution()->Chairs()[2]->ActiveSelf());
    EXPECT_FALSE(view.ActiveEvolution()->Chairs()[3]->ActiveSelf());
    TableEvolutionsView* green = view.ActiveEvolution();
    // This goes through the model, unlike the direct calls above. The same pointer afterwards
    // shows that the furniture was kept, not rebuilt in the same colour.
    Table(1).SetColor(MatchColor::NotDefined);
    EXPECT_EQ(view.ActiveEvolution(), green);
}

TEST_F(TableViewsTest, TheMenuAndTheHighlightFollowTheSeatedGroup) {
    central->UpdateTables({TableStageSettings(4, MatchColor::Red)});
    TableView& view = ViewOf(0);
    // The empty table is highlighted and has no menu; seating a group swaps the two.
    EXPECT_TRUE(view.GetTransform()->Find("Highlight")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view.MenuAnimation()->GetGameObject()->ActiveSelf());
    SeatedAtTableZero(MatchColor::Blue);
    // A blue group at a red table: no match, the table turns blue and flashes neutral.
    EXPECT_EQ(view.ActiveColor(), MatchColor::Blue);
    EXPECT_EQ(view.MenuAnimation()->CurrentClip(), "Menu_intro");
    EXPECT_TRUE(view.MenuAnimation()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view.GetTransform()->Find("Highlight")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(sfx.Count("PlayNeutralAssign"), 1);
    EXPECT_TRUE(view.GetTransform()
                    ->Find("TeleportNeutral")
                    ->GetGameObject()
                    ->GetComponent<Engine::ParticleSystem>()
                    ->IsPlaying());
    // The feedback goes by whether the colours matched, not by the table's new colour, so the blue
    // effect stays still although the table is now blue.
    EXPECT_FALSE(view.GetTransform()
                     ->Find("TeleportBlue")
                     ->GetGameObject()
                     ->GetComponent<Engine::ParticleSystem>()
                     ->IsPlaying());

    // Once the decision time has passed, the menu changes clip, the notification and its sound
    // come, and the ticket is laid out. Collecting the order then hides the notification and
    // starts the fade-out clip.
    Seconds(balance.DecisionTime() + 0.1f);
    EXPECT_EQ(view.MenuAnimation()->CurrentClip(), "Menu_ready_order");
    EXPECT_TRUE(view.GetTransform()->Find("OrderAvailableNotification")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(sfx.Count("PlayOrderAvailable"), 1);
    // The ticket of the group's dish lies on the table.
    auto* ticket = dynamic_cast<OrderTicketView*>(view.OrderTicketView());
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(ticket->GetTransform()->Parent(), view.TicketPivot());
    EXPECT_EQ(ticket->FoodIcon(), "DishTSteak");
    Table(0).CollectOrder();
    EXPECT_EQ(view.MenuAnimation()->CurrentClip(), "Menu_fade_out");
    EXPECT_FALSE(view.GetTransform()->Find("OrderAvailableNotification")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(sfx.Count("PlayOrderTicketCollected"), 1);
}

TEST_F(TableViewsTest, ASeatingFlashesOverTheTableInTheGroupsColourWhileItsEffectPlays) {
    central->UpdateTables({TableStageSettings(4, MatchColor::Red)});
    TableView& view = ViewOf(0);
    // Whether the flash over the table shows, of the teleport feedback of a colour.
    const auto flashes = [&](const char* teleport) {
        const Engine::Transform* flash = view.GetTransform()->Find(teleport)->Find("Flash");
        return flash != nullptr && flash->GetGameObject()->ActiveInHierarchy();
    };
    EXPECT_FALSE(flashes("TeleportRed")) << "a flash before anybody sits";
    // Red at a red table is a match, so the group's own colour flashes; a mismatch would play the
    // neutral feedback.
    SeatedAtTableZero(MatchColor::Red);
    Frames(1);
    EXPECT_TRUE(flashes("TeleportRed")) << "the red group's seating shows no flash";
    EXPECT_FALSE(flashes("TeleportNeutral"));
    Seconds(0.6f);
    EXPECT_FALSE(flashes("TeleportRed")) << "the flash stays after its effect";
}

// Serving swaps the ticket for the dish, which hangs under the food pivot until the serve sequence
// is completed. The group has one dish, so that serve already counts as the final one and its
// sound is expected once.
TEST_F(TableViewsTest, AnEatingGroupsDishStandsOnTheTableUntilItPays) {
    Eating();
    TableView& view = ViewOf(0);
    EXPECT_EQ(view.OrderTicketView(), nullptr);
    auto* dish = dynamic_cast<OrderView*>(view.OrderView());
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(dish->GetTransform()->Parent(), view.FoodPivot());
    EXPECT_EQ(dish->GetGameObject()->Layer(), Engine::LayerMask::NameToLayer("Default"))
        << "it takes no taps";
    EXPECT_EQ(sfx.Count("PlayEating"), 1);
    EXPECT_EQ(sfx.Count("PlayServeFinalDish"), 1);
    Table(0).CompleteServeSequence();
    EXPECT_EQ(view.OrderView(), nullptr);
}

// No frame is stepped between completing the serve and the first checks, so payment, collection
// and the return to Empty all have to happen inside that one call. The clips that follow are for
// show and do not hold the table.
TEST_F(TableViewsTest, ThePaymentIsCollectedAsTheMoneyShowsSoTheTableIsFreeWhileCoinEarnPlays) {
    Eating();
    ITableModel& table = Table(0);
    std::vector<std::string> heard;
    table.OnStateChange().Add([&heard](TableState s) { heard.push_back(ToString(s)); });
    std::vector<int> collected;
    central->OnTableRewardCollected().Add([&collected](int amount) { collected.push_back(amount); });

    table.CompleteServeSequence();

    ASSERT_EQ(collected.size(), 1u);
    // Empty is heard before Payment because the collection happens while Payment is still being
    // announced: the nested change to Empty reaches this listener first, and the outer
    // announcement arrives after it.
    EXPECT_EQ(heard, (std::vector<std::string>{"Empty", "Payment"}));
    EXPECT_EQ(ToString(table.State()), "Empty");
    TableMoneyStack* stack = ViewOf(0).MoneyStack();
    ASSERT_NE(stack, nullptr);
    EXPECT_TRUE(stack->Coins()->ActiveSelf());
    EXPECT_EQ(stack->MoneyAnimation()->CurrentClip(), TableMoneyStack::EARN_ANIMATION);
    EXPECT_TRUE(stack->MoneyAnimation()->IsPlaying());
    EXPECT_EQ(sfx.Count("PlayPayment"), 1);
    EXPECT_EQ(sfx.Count("PlayGetMoney"), 1);
    auto* label = ViewOf(0)
                      .GetTransform()
                      ->Find("MoneyLabel")
                      ->GetGameObject()
                      ->GetComponent<LocalizationParamsManager>();
    EXPECT_EQ(label->GetParameterValue("money"), std::to_string(collected[0]));
    // At 0.7 s the earn clip has given way to the collect clip, with the coins still showing; 0.6
    // s later that clip is over too and the coins are hidden.
    Seconds(0.7f);
    EXPECT_EQ(stack->MoneyAnimation()->CurrentClip(), TableMoneyStack::COLLECT_ANIMATION);
    EXPECT_TRUE(stack->Coins()->ActiveSelf()) << "the coins show while they are collected";
    // Once collected, the coins leave the table, so they are not lying on it when the next stage starts.
    Seconds(0.6f);
    EXPECT_FALSE(stack->MoneyAnimation()->IsPlaying());
    EXPECT_FALSE(stack->Coins()->ActiveSelf()) << "the collected coins stay on the table";
}

TEST_F(TableViewsTest, ARewardFliesAtMostFourCoinsFromTheDishAfterAPauseAndTheLabelShowsTheMoney) {
    struct Case {
        int reward;
        int coins;
    };
    central->UpdateTables({TableStageSettings(2, MatchColor::Neutral)});
    TableView& view = ViewOf(0);
    // The coins are the reward capped at four: 1 gives 1, 3 gives 3 and 250 gives 4, while the
    // label still shows 250.
    for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{250, 4}}) {
        SCOPED_TRACE(c.reward);
        // Emptied so that the count below is for this reward alone. A burst comes within the 0.7 s
        // stepped in its own pass, so none spills into the next.
        particles->bursts.clear();
        view.ShowRewardCollected(c.reward, c.reward);
        auto* label = view.GetTransform()
                          ->Find("MoneyLabel")
                          ->GetGameObject()
                          ->GetComponent<LocalizationParamsManager>();
        EXPECT_EQ(label->GetParameterValue("money"), std::to_string(c.reward));
        // The pause ends between 0.5 s and 0.7 s. The view waits it out itself before asking for
        // the coins, which is why the burst is not marked as delayed.
        Seconds(0.5f);
        EXPECT_TRUE(particles->bursts.empty());
        Seconds(0.2f);
        ASSERT_EQ(particles->bursts.size(), 1u);
        EXPECT_EQ(particles->bursts[0].amount, c.coins);
        EXPECT_EQ(particles->bursts[0].origin, view.FoodPivot()->Position());
        EXPECT_FALSE(particles->bursts[0].delayed);
    }
}

TEST_F(TableViewsTest, ASecondServeReplacesTheMoneyStackEvenWhileItPlays) {
    Eating();
    Table(0).CompleteServeSequence();
    // A weak handle, so that the test can see the old stack go without keeping it alive.
    Engine::Weak<TableMoneyStack> first(ViewOf(0).MoneyStack());
    ASSERT_NE(first.Get(), nullptr);
    // Called with no frame stepped since the payment, so the first stack is still in its earn clip
    // when it is replaced.
    ViewOf(0).UpdateMoneyStack(
        ServiceFeedbackVisualDatabase::Instance()->RequirePropertyByQuality(ServiceQuality::Ok));
    // The replaced stack is destroyed at the end of the frame. The new one takes its looks from
    // the Ok grade and keeps its coins hidden, as no payment has been shown on it.
    Frames(1);
    EXPECT_EQ(first.Get(), nullptr);
    ASSERT_NE(ViewOf(0).MoneyStack(), nullptr);
    EXPECT_EQ(ViewOf(0).MoneyStack()->GetGameObject()->Name(), "MoneyStackOk");
    EXPECT_FALSE(ViewOf(0).MoneyStack()->Coins()->ActiveSelf());
}

TEST_F(TableViewsTest, AGradeWithoutFeedbackLooksIsAnError) {
    // A database of its own with a single grade, so that the shared instance and its grades play
    // no part.
    ServiceFeedbackVisualDatabase database;
    database.properties.push_back({Engine::Color::White(), "ServiceGood", "Main/service_feedback_good",
                                   ServiceQuality::Good,
                                   FloorTemplates::MoneyStackTemplate(ServiceQuality::Good)});
    // The lookup returns a pointer into the list itself, so it must not be kept across adding
    // entries, which can move them. A grade without an entry gives null here and an exception from
    // RequirePropertyByQuality.
    EXPECT_EQ(database.GetPropertyByQuality(ServiceQuality::Good), &database.properties[0]);
    EXPECT_EQ(database.GetPropertyByQuality(ServiceQuality::Great), nullptr);
    // Caught by hand because the message is checked as well as the type: it has to name the grade
    // that was asked for.
    try {
        database.RequirePropertyByQuality(ServiceQuality::Great);
        FAIL() << "no error";
    } catch (const Quorvane::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No service feedback properties were found for quality: Great");
    }
}

TEST_F(TableViewsTest, ATapOnTheTableReachesItsModelWhileItIsInteractable) {
    central->UpdateTables({TableStageSettings(2, MatchColor::Neutral)});
    int taps = 0;
    // Listens on the central model, so a tap counts when it has passed from the view through the
    // table's model. With the table not interactable the second click goes no further, and the
    // count stays at 1.
    central->OnTableInteracted().Add([&taps](ITableModel&) { ++taps; });
    ViewOf(0).Click();
    EXPECT_EQ(taps, 1);
    Table(0).SetInteractable(false);
    ViewOf(0).Click();
    EXPECT_EQ(taps, 1);
}

}  // namespace
