/*
 * Runs the ticket queue model over real ticket and table models, with no view or controller
 * attached. A test lays out places, launches orders from a table at the origin, lets frames pass
 * and reads ticket positions or the order of events. A launched ticket goes from the moving list
 * to the landed one, and once collected it flies again, to a stove. One queue object serves a
 * whole test, so NewStageSetup empties it between cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "floor/orders/OrderModel.h"
#include "floor/tables/TableModel.h"
#include "floor/tests/FloorTestSupport.h"
#include "floor/tests/LineTestSupport.h"
#include "floor/ticket_queue/OrderQueueModel.h"
#include "floor/ticket_queue/OrderTicketModelFactory.h"
#include "foundation/providers/TimeProvider.h"

namespace {

using namespace FloorTesting;

// The identity rotation is deliberate input: a ticket found in the board's rotation must have
// taken it from SetupOrderQueueRotation, not from its place.
class Pivot final : public IOrderTicketPivot {
public:
    explicit Pivot(Engine::Vector3 position) : position(position) {}
    Engine::Vector3 Position() const override { return position; }
    Engine::Quaternion Rotation() const override { return Engine::Quaternion::Identity(); }

private:
    Engine::Vector3 position;
};

class TicketSpeed final : public IGameSpeedSettings {
public:
    Engine::Event<>& OnUpdate() override { return update; }
    float MoveOrderToCounterDuration() const override { return 0.2f; }
    float MoveOrderToTableDuration() const override { return 0.2f; }
    float CustomerMoveSpeed() const override { return 6; }
    float WaiterMoveSpeed() const override { return 6; }
    float MoveTicketToQueueDuration() const override { return toQueue; }
    float toQueue = 0.4f;

private:
    Engine::Event<> update;
};

// A board whose place i lies at x = 10 × (i + 1), fed from a table at the origin.
class OrderQueueModelTest : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        factory = std::make_unique<OrderTicketModelFactory>(*host);
        queue = std::make_unique<OrderQueueModel>(*factory, speed);
        table.SetOrderOrigin({0, 0, 0});
        queue->SetupOrderQueueRotation(boardRotation);
    }
    // The queue goes first because its tickets refer to the orders; the base fixture, which
    // supplies the host, closes last.
    void TearDown() override {
        queue.reset();
        orders.clear();
        FloorTest::TearDown();
    }
    // Replaces the whole board. The queue gets plain pointers while the fixture owns the pivots,
    // so the old places must not be used between the clear and SetupSlots.
    void Places(int count) {
        pivots.clear();
        std::vector<const IOrderTicketPivot*> slots;
        for (int i = 0; i < count; ++i) {
            pivots.push_back(
                std::make_unique<Pivot>(Engine::Vector3{10.0f * static_cast<float>(i + 1), 0, 0}));
            slots.push_back(pivots.back().get());
        }
        queue->SetupSlots(slots);
    }
    IOrderModel& Launch() {
        orders.push_back(
            std::make_unique<OrderModel>(soup, Quorvane::TimeProvider::Instance(), *host, false));
        queue->AddOrderTicket(table, *orders.back());
        return *orders.back();
    }
    // Matches orders by address, landed tickets first, then those in flight. Null means the queue
    // lists no ticket for the order.
    IOrderTicketModel* TicketOf(const IOrderModel& order) const {
        for (IOrderTicketModel* t : queue->QueueTickets())
            if (&t->RegisteredOrder() == &order)
                return t;
        for (IOrderTicketModel* t : queue->MovingTickets())
            if (&t->RegisteredOrder() == &order)
                return t;
        return nullptr;
    }
    // Waits 0.5 s for the default 0.4 s flight; the margin is needed because landing comes a frame
    // after the place is reached.
    void Land() { Seconds(speed.toQueue + 0.1f); }

    TicketSpeed speed;
    TestProducts products;
    IOrderProductModel& soup = products.AddDish(Dish(OrderProductId::Product0, 3.0f, {0, 7}));
    TableModel table{0, speed};
    Engine::Quaternion boardRotation = Engine::Quaternion::Euler(0, 90, 0);
    std::vector<std::unique_ptr<Pivot>> pivots;
    std::vector<std::unique_ptr<OrderModel>> orders;
    std::unique_ptr<OrderTicketModelFactory> factory;
    std::unique_ptr<OrderQueueModel> queue;
};

// The target is the number of landed and incoming tickets, capped at the last place. With 5
// places, 2 landed and 1 in flight the index is 3, so x = 40; with 2 places, 1 landed and 3 in
// flight, index 4 is capped to 1, so x = 20.
TEST_F(OrderQueueModelTest, ANewTicketAimsBehindTheLandedAndIncomingOnesOrAtTheLastPlace) {
    struct Case {
        int places;
        int landed;
        int inFlight;
        float expectedX;
    };
    const std::vector<Case> cases = {
        {5, 2, 1, 40}, {4, 4, 1, 40}, {4, 0, 0, 10}, {2, 1, 3, 20}, {1, 0, 2, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE("places " + std::to_string(c.places) + ", landed " + std::to_string(c.landed) +
                     ", in flight " + std::to_string(c.inFlight));
        queue->NewStageSetup();
        Places(c.places);
        for (int i = 0; i < c.landed; ++i)
            Launch();
        // Splits the two groups: earlier launches have landed by now, later ones are still flying
        // when the measured ticket gets its target.
        Land();
        for (int i = 0; i < c.inFlight; ++i)
            Launch();
        IOrderModel& order = Launch();
        IOrderTicketModel* ticket = TicketOf(order);
        ASSERT_NE(ticket, nullptr);
        std::vector<float> landedAt;
        ticket->OnOrderTicketEnqueued().Add(
            [&](IOrderTicketModel& t) { landedAt.push_back(t.Position().x); });
        Land();
        EXPECT_EQ(landedAt, (std::vector<float>{c.expectedX}));
        EXPECT_EQ(queue->IncomingTicketsCount(), 0);
    }
}

TEST_F(OrderQueueModelTest, AFlightIsEasedInTheBoardsRotationAndLandsTheFrameAfterReachingItsPlace) {
    Places(4);
    Frames(1);  // so the launch sees a frame's time
    IOrderModel& order = Launch();
    IOrderTicketModel* ticket = TicketOf(order);
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(ticket->Rotation(), boardRotation);
    EXPECT_GT(ticket->Position().x, 0.0f);
    EXPECT_LT(ticket->Position().x, 1.0f);
    int frame = 0;
    int reachedAt = -1;
    int landedAt = -1;
    ticket->OnPositionChange().Add([&](Engine::Vector3 p) {
        if (p.x == 10.0f && reachedAt < 0)
            reachedAt = frame;
    });
    ticket->OnOrderTicketEnqueued().Add([&](IOrderTicketModel&) { landedAt = frame; });
    float previous = ticket->Position().x;
    bool accelerating = true;
    float lastStep = 0;
    for (frame = 1; frame <= 40 && landedAt < 0; ++frame) {
        Frames(1);
        const float step = ticket->Position().x - previous;
        // An ease-in never shortens its steps; 1e-4 allows for rounding. The handler sets
        // reachedAt inside Frames, so the final step, which may be cut short at the place, is not
        // judged.
        if (reachedAt < 0 && step + 1e-4f < lastStep)
            accelerating = false;
        lastStep = step;
        previous = ticket->Position().x;
    }
    EXPECT_TRUE(accelerating);
    ASSERT_GT(reachedAt, 0);
    EXPECT_EQ(landedAt, reachedAt + 1);
    EXPECT_EQ(queue->QueueTickets(), (std::vector<IOrderTicketModel*>{ticket}));
}

// A zero or negative duration must not land the ticket inside the launch itself: the events are
// empty right after it, and one frame later hold a single entry.
TEST_F(OrderQueueModelTest, AFlightWithoutLengthLandsAtItsNextStep) {
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        queue->NewStageSetup();
        Places(4);
        speed.toQueue = duration;
        std::vector<std::string> events;
        auto token = queue->OnOrderEnqueued().Add([&](IOrderModel&) { events.push_back("enqueued"); });
        IOrderModel& order = Launch();
        EXPECT_TRUE(events.empty());
        Frames(1);
        EXPECT_EQ(events, (std::vector<std::string>{"enqueued"}));
        EXPECT_EQ(TicketOf(order)->Position(), (Engine::Vector3{10, 0, 0}));
        // The queue outlives this pass of the loop but the captured list does not, so the handler
        // has to be removed here.
        queue->OnOrderEnqueued().Remove(token);
    }
}

// The queue's assigned and removed events must both come before the cook's handler. By then the
// ticket is in neither list, yet its order is still read, so removal must not destroy it at once.
TEST_F(OrderQueueModelTest, ATicketReachingItsStoveIsRemovedAndStillReadableByTheCookWhoHearsItAfter) {
    Places(4);
    IOrderModel& order = Launch();
    Land();
    std::vector<std::string> events;
    queue->OnOrderTicketAssigned().Add([&](IOrderTicketModel&) { events.push_back("assigned"); });
    queue->OnOrderTicketRemoved().Add([&](IOrderTicketModel&) { events.push_back("removed"); });
    IOrderTicketModel& ticket = queue->CollectNextOrderTicket();
    EXPECT_TRUE(queue->QueueTickets().empty());
    struct Cook {
        std::vector<std::string>* events;
        void Heard(IOrderTicketModel& t) {
            t.OnOrderTicketAssigned().Remove(this, &Cook::Heard);
            events->push_back(t.RegisteredOrder().IsAppliance() ? "appliance" : "cook");
        }
    } cook{&events};
    ticket.OnOrderTicketAssigned().Add(&cook, &Cook::Heard);
    ticket.MoveToWorkstation(ticket.Position(), {0, 0, 5}, ticket.Rotation(),
                             OrderQueueModel::MOVE_TO_WORKSTATION_DURATION);
    Seconds(0.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"assigned", "removed", "cook"}));
    EXPECT_EQ(TicketOf(order), nullptr);
    Launch();  // releases the arrived ticket
    Frames(2);
}

// Collecting a's ticket puts it behind the two in flight, so the moving list is c, d, a and the
// landed list is b. Taking each from its end, moving first, gives a, d, c, b.
TEST_F(OrderQueueModelTest, ANewStageRemovesFlyingTicketsFirstEachListFromItsEndAndNoArrivalFollows) {
    Places(4);
    IOrderModel& a = Launch();
    IOrderModel& b = Launch();
    Land();
    IOrderModel& c = Launch();
    IOrderModel& d = Launch();
    IOrderTicketModel& toStove = queue->CollectNextOrderTicket();  // a's ticket, in flight again
    toStove.MoveToWorkstation(toStove.Position(), {0, 0, 5}, toStove.Rotation(), 0.5f);
    std::vector<const IOrderModel*> removed;
    std::vector<std::string> events;
    queue->OnOrderTicketRemoved().Add([&](IOrderTicketModel& t) { removed.push_back(&t.RegisteredOrder()); });
    queue->OnClearQueue().Add([&] { events.push_back("clear"); });
    queue->OnOrderTicketEnqueued().Add([&](IOrderTicketModel&) { events.push_back("enqueued"); });
    queue->OnOrderTicketAssigned().Add([&](IOrderTicketModel&) { events.push_back("assigned"); });
    queue->OnOrderEnqueued().Add([&](IOrderModel&) { events.push_back("order enqueued"); });
    queue->NewStageSetup();
    EXPECT_EQ(removed, (std::vector<const IOrderModel*>{&a, &d, &c, &b}));
    EXPECT_EQ(events, (std::vector<std::string>{"clear"}));
    EXPECT_EQ(queue->IncomingTicketsCount(), 0);
    // Outlasts both the 0.4 s flight to the board and the 0.5 s flight to the stove, so a pending
    // arrival would show.
    Seconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"clear"}));
    EXPECT_TRUE(queue->QueueTickets().empty());
    EXPECT_TRUE(queue->MovingTickets().empty());
}

}  // namespace
