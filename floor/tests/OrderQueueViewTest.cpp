/*
 * Checks what the board displays when the queue model, its controller and the scene view are wired
 * together. Launching an order adds a ticket to the model, and the controller has a card made for
 * it; tests then compare the cards and the label with the model's tickets. Cards are found through
 * the order of their creation, so an order must not be launched outside Launch. The model and the
 * cards move only as the tests let time pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "floor/order_views/OrderProductVisualDatabase.h"
#include "floor/order_views/OrderTemplates.h"
#include "floor/order_views/OrderTicketView.h"
#include "floor/order_views/OrderTicketViewFactory.h"
#include "floor/orders/OrderModel.h"
#include "floor/tables/TableModel.h"
#include "floor/tests/FloorTestSupport.h"
#include "floor/tests/LineTestSupport.h"
#include "floor/ticket_queue/OrderQueueController.h"
#include "floor/ticket_queue/OrderQueueModel.h"
#include "floor/ticket_queue/OrderQueueView.h"
#include "floor/ticket_queue/OrderTicketModelFactory.h"
#include "foundation/providers/TimeProvider.h"

namespace {

using namespace FloorTesting;

// The dish visual table's cards, each kept to be found again.
class RecordingCards final : public IOrderTicketViewFactory {
public:
    explicit RecordingCards(const IOrderProductVisualDatabase& database) : cards(database) {}
    IOrderTicketView& Create(OrderProductVisualId id) override {
        IOrderTicketView& card = cards.Create(id);
        // A weak handle turns null when the card is destroyed, so the list keeps its indices and
        // never holds a dangling pointer. A card of another type would be stored as null by the
        // cast.
        made.emplace_back(dynamic_cast<OrderTicketView*>(&card));
        return card;
    }
    /// The k-th card made; null once destroyed.
    OrderTicketView* Card(size_t k) const { return made.at(k).Get(); }
    /// The cards not destroyed yet.
    std::vector<OrderTicketView*> Live() const {
        std::vector<OrderTicketView*> live;
        for (const auto& card : made) {
            if (OrderTicketView* c = card.Get())
                live.push_back(c);
        }
        return live;
    }

private:
    OrderTicketViewFactory cards;
    std::vector<Engine::Weak<OrderTicketView>> made;
};

// The kitchen's board built as the scene builds it: four places at x = 2, 4, 6, 8 under a turned board,
// the "+ n" label beside them, cards from the dish visual table's template; tickets fly from a table at
// the origin.
class OrderQueueViewTest : public FloorTest {
protected:
    static constexpr int kPlaces = 4;

    // If the visual database is missing, the fatal assertion ends the setup and the test body is
    // not run; TearDown still is, and resetting the empty pointers does nothing.
    void SetUp() override {
        FloorTest::SetUp();
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        OrderTemplates::Register();
        database = OrderProductVisualDatabase::Instance();
        ASSERT_NE(database, nullptr);
        auto* board = Engine::GameObject::Create("Board");
        board->GetTransform()->SetRotation(boardRotation);
        std::vector<OrderTicketPivot*> pivots;
        for (int i = 0; i < kPlaces; ++i) {
            auto* place = Engine::GameObject::Create("Place" + std::to_string(i), board->GetTransform());
            // The tests expect these very coordinates although the parent is turned by 90 degrees,
            // so the position has to be set in world space.
            place->GetTransform()->SetPosition({2.0f * static_cast<float>(i + 1), 0, 0});
            pivots.push_back(place->AddComponent<OrderTicketPivot>());
        }
        label = Engine::GameObject::Create("OrdersLeft", board->GetTransform())->AddComponent<Engine::Text>();
        view = board->AddComponent<OrderQueueView>();
        view->SetTicketPivots(pivots);
        view->SetOrdersLeft(label);
        ticketFactory = std::make_unique<OrderTicketModelFactory>(*host);
        queue = std::make_unique<OrderQueueModel>(*ticketFactory, speed);
        cards = std::make_unique<RecordingCards>(*database);
        controller = std::make_unique<OrderQueueController>(*queue, *view, *cards);
        controller->Initialize();
        table.SetOrderOrigin({0, 0, 0});
    }
    // Goes from user to used: the controller refers to the queue, and the queue's tickets refer to
    // the orders.
    void TearDown() override {
        controller.reset();
        queue.reset();
        orders.clear();
        FloorTest::TearDown();
    }
    void Launch(int count) {
        for (int i = 0; i < count; ++i) {
            orders.push_back(
                std::make_unique<OrderModel>(soup, Quorvane::TimeProvider::Instance(), *host, false));
            queue->AddOrderTicket(table, *orders.back());
        }
    }
    // Lands every ticket in flight and lets the board's slides end.
    void Settle() {
        // A slide may start only when the last flight has ended, so the two durations are added,
        // with 0.1 s to spare.
        Seconds(speed.MoveTicketToQueueDuration() + OrderQueueController::QUEUE_REPOSITION_DURATION + 0.1f);
    }
    // Every launch makes one order and one card, so the two lists run side by side.
    OrderTicketView* CardOf(const IOrderTicketModel& ticket) const {
        // Orders and recorded cards are both kept when the queue is cleared, so the shared index
        // holds across stages. A destroyed card, or a ticket of an unknown order, gives null.
        for (size_t k = 0; k < orders.size(); ++k) {
            if (orders[k].get() == &ticket.RegisteredOrder())
                return cards->Card(k);
        }
        return nullptr;
    }
    int LiveCards() const { return static_cast<int>(cards->Live().size()); }
    static Engine::Vector3 Place(int i) { return {2.0f * static_cast<float>(i + 1), 0, 0}; }

    TestGameSpeed speed;
    TestProducts products;
    IOrderProductModel& soup = products.AddDish(Dish(OrderProductId::Product0, 3.0f, {0, 7}));
    TableModel table{0, speed};
    Engine::Quaternion boardRotation = Engine::Quaternion::Euler(0, 90, 0);
    const OrderProductVisualDatabase* database = nullptr;
    OrderQueueView* view = nullptr;
    Engine::Text* label = nullptr;
    std::vector<std::unique_ptr<OrderModel>> orders;
    std::unique_ptr<OrderTicketModelFactory> ticketFactory;
    std::unique_ptr<OrderQueueModel> queue;
    std::unique_ptr<RecordingCards> cards;
    std::unique_ptr<OrderQueueController> controller;
};

// Four places are filled and the rest are counted: 6 tickets give "+ 2", 5 give "+ 1", while 4 or
// fewer hide the label. The large cases run first, so a label left on from them would fail the
// later ones.
TEST_F(OrderQueueViewTest, TheBoardShowsItsFirstTicketsOnItsPlacesAndCountsTheRestBehindTheLast) {
    struct Case {
        int tickets;
        bool labelShown;
        std::string label;
    };
    const std::vector<Case> cases = {{6, true, "+ 2"}, {5, true, "+ 1"}, {4, false, ""}, {2, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets");
        queue->NewStageSetup();
        Launch(c.tickets);
        Settle();
        const std::vector<IOrderTicketModel*> landed = queue->QueueTickets();
        ASSERT_EQ(static_cast<int>(landed.size()), c.tickets);
        EXPECT_EQ(LiveCards(), c.tickets);
        for (int i = 0; i < c.tickets; ++i) {
            SCOPED_TRACE("ticket " + std::to_string(i));
            // Tickets past the last place wait on it with their cards hidden: with 6 tickets,
            // those at index 4 and 5 both stand at x = 8 behind the card of index 3.
            const Engine::Vector3 expected = Place(i < kPlaces ? i : kPlaces - 1);
            EXPECT_LT(Engine::Vector3::Distance(landed[static_cast<size_t>(i)]->Position(), expected), 1e-4f);
            OrderTicketView* card = CardOf(*landed[static_cast<size_t>(i)]);
            ASSERT_NE(card, nullptr);
            EXPECT_LT(Engine::Vector3::Distance(card->Position(), expected), 1e-4f);
            EXPECT_EQ(card->Active(), i < kPlaces);
            EXPECT_EQ(card->Rotation(), boardRotation);
            EXPECT_EQ(card->FoodIcon(), "DishTSteak");
        }
        int shown = 0;
        for (OrderTicketView* card : cards->Live())
            shown += card->Active() ? 1 : 0;
        EXPECT_EQ(shown, std::min(c.tickets, kPlaces));
        EXPECT_EQ(view->OrdersLeftTextActive(), c.labelShown);
        if (c.labelShown) {
            EXPECT_EQ(view->OrdersLeftText(), c.label);
        }
    }
}

TEST_F(OrderQueueViewTest, CollectingTheFrontTicketSlidesTheOthersForwardAndItsCardFollowsItToTheStove) {
    Launch(6);
    Settle();
    IOrderTicketModel& front = queue->CollectNextOrderTicket();
    OrderTicketView* frontCard = CardOf(front);
    ASSERT_NE(frontCard, nullptr);
    EXPECT_EQ(view->OrdersLeftText(), "+ 1");
    // The slides take 0.2 s: halfway the second ticket is still between its places.
    Seconds(0.1f);
    // The second ticket slides from x = 4 to x = 2, so at 0.1 s of 0.2 s it must lie strictly
    // between the two; a jump would put it on one of them.
    const float between = queue->QueueTickets()[0]->Position().x;
    EXPECT_GT(between, Place(0).x);
    EXPECT_LT(between, Place(1).x);
    front.MoveToWorkstation(front.Position(), {0, 0, 5}, front.Rotation(), 0.5f);
    // At 0.3 s after the collection the slides are over, but the 0.5 s flight is only 0.2 s old,
    // so both the settled board and the moving card can be checked.
    Seconds(0.2f);
    EXPECT_TRUE(frontCard->Active());
    EXPECT_EQ(frontCard->Position(), front.Position());
    const std::vector<IOrderTicketModel*> landed = queue->QueueTickets();
    ASSERT_EQ(landed.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("ticket " + std::to_string(i));
        OrderTicketView* card = CardOf(*landed[static_cast<size_t>(i)]);
        ASSERT_NE(card, nullptr);
        EXPECT_LT(Engine::Vector3::Distance(card->Position(), Place(std::min(i, kPlaces - 1))), 1e-4f);
        EXPECT_EQ(card->Active(), i < kPlaces);
    }
    // The arrival destroys the card, so the plain pointer must not be used after the next wait;
    // the weak handle can still be asked.
    Engine::Weak<OrderTicketView> flying(frontCard);
    Seconds(0.5f);
    EXPECT_EQ(flying.Get(), nullptr);
    EXPECT_EQ(LiveCards(), 5);
}

TEST_F(OrderQueueViewTest, ClearingTheQueueDestroysEveryCardInFlightOrOnTheBoardAndHidesTheCount) {
    Launch(6);
    Settle();
    Launch(2);
    Frames(2);
    // Six landed and two still flying, so clearing has to reach the cards of both lists.
    EXPECT_EQ(LiveCards(), 8);
    queue->NewStageSetup();
    Frames(1);
    EXPECT_EQ(LiveCards(), 0);
    EXPECT_FALSE(view->OrdersLeftTextActive());
    // A card made at launch is placed by the first eased step, in the board's rotation.
    Launch(1);
    // No frame has run since the launch, so position and rotation must have been given to the card
    // within the launch itself. The old cards' slots stay in the record, and this card is the
    // ninth.
    OrderTicketView* card = CardOf(*queue->MovingTickets()[0]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Rotation(), boardRotation);
    EXPECT_LT(card->Position().x, Place(0).x);
}

// A map closed mid-stage disposes the board's controller, then the queue with its tickets still waiting,
// then lets the controller go: nothing of it may still reach the freed tickets.
TEST_F(OrderQueueViewTest, ABoardDisposedBeforeItsQueueLetsGoOfTheTicketsStillWaiting) {
    // Three tickets wait and a fourth is in flight, which covers both lists when the controller
    // lets go.
    Launch(3);
    Settle();
    Launch(1);
    controller->Dispose();
    queue->Dispose();
    controller.reset();
    queue.reset();
    // There is no value to compare: the test passes by getting here without a crash. TearDown then
    // finds both pointers empty and skips them.
    SUCCEED() << "no freed ticket was touched";
}

}  // namespace
