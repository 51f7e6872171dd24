/*
 * Checks the counter where ready appliance products wait, and the trash bin. The rule under test
 * is that each offered product has a tappable front item and a spare behind it, and that taking
 * the front moves the spare up and makes a new one. Stage loads a stage with a given number of
 * products, and ExpectFull checks one product against that rule. The tests take items in between
 * and compare lists, catalog and events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "floor/orders/OrderSlot.h"
#include "service/counter/ApplianceCounterModel.h"
#include "service/kitchen/TrashModel.h"
#include "service/tests/KitchenTestSupport.h"

namespace {

using namespace KitchenTesting;

// A counter of three places along z over a stage offering coffee and juice.
class ApplianceCounterTest : public KitchenTest {
protected:
    ApplianceCounterTest() {
        // The order matters: the first product gets the place at z 0 and the second the one at z
        // 2, and a stage with one product offers only the first.
        products.AddAppliance(OrderProductId::Product5);
        products.AddAppliance(OrderProductId::Product6);
    }
    void SetUp() override {
        KitchenTest::SetUp();
        counter = std::make_unique<ApplianceCounterModel>(slotFactory, *orders);
        std::vector<const IOrderTicketPivot*> markers;
        for (int i = 0; i < 3; ++i) {
            // The places lie at z 0, 2 and 4, so two products leave the last one empty. Each
            // marker has its own allocation, so the pointers collected for the counter stay valid
            // while the vector grows.
            counterPlaces.push_back(
                std::make_unique<Marker>(Engine::Vector3{-5, 0, 2.0f * static_cast<float>(i)}));
            markers.push_back(counterPlaces.back().get());
        }
        counter->SetupSlots(markers);
    }
    void TearDown() override {
        // The counter goes before the markers it was given by pointer and before the base fixture
        // whose orders it uses.
        counter->Dispose();
        counter.reset();
        counterPlaces.clear();
        KitchenTest::TearDown();
    }
    void Stage(int appliances) {
        // Cleared before the orders are set up anew, and the orders learn the product count before
        // the counter prepares its places.
        counter->Clear();
        orders->NewStageSetup(appliances, 1);
        counter->NewStageSetup();
    }
    /// Every product's list holds its front item, at its place and tappable, then a spare behind it.
    void ExpectFull(OrderProductId id, float z) {
        const std::vector<IOrderModel*> items = counter->GetReadyOrders(id);
        // A failed ASSERT leaves only this helper, which is enough to guard the indexing below.
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(counter->GetNextReadyOrder(id), items[0]);
        EXPECT_TRUE(items[0]->Interactable());
        EXPECT_FALSE(items[1]->Interactable());
        EXPECT_TRUE(items[0]->Ready());
        EXPECT_TRUE(items[1]->Ready());
        EXPECT_EQ(items[0]->Position(), (Engine::Vector3{-5, 0, z}));
        // The spare lies at the same point as the front item, so position cannot tell them apart;
        // the tappable flag and the catalog do.
        EXPECT_EQ(items[1]->Position(), (Engine::Vector3{-5, 0, z}));
        const auto catalog = counter->GetReadyOrdersCatalog();
        EXPECT_NE(std::find(catalog.begin(), catalog.end(), items[0]), catalog.end());
        EXPECT_EQ(std::find(catalog.begin(), catalog.end(), items[1]), catalog.end());
    }

    OrderSlotFactory slotFactory;
    std::vector<std::unique_ptr<Marker>> counterPlaces;
    std::unique_ptr<ApplianceCounterModel> counter;
};

TEST_F(ApplianceCounterTest,
       AfterAnyNumberOfTakesEachProductHasOneTappableItemAndOneSpareAndOnlyOneItemIsMade) {
    // 0 checks the fresh stage, 1 and 2 use up the first front item and its spare, and 5 goes on
    // to items made during the stage.
    for (int takes : {0, 1, 2, 5}) {
        SCOPED_TRACE(std::to_string(takes) + " takes");
        Stage(2);
        for (int i = 0; i < takes; ++i) {
            const size_t before = orders->Orders().size();
            IOrderModel* front = counter->GetNextReadyOrder(OrderProductId::Product6);
            ASSERT_NE(front, nullptr);
            counter->CollectAppliance(*front);
            EXPECT_EQ(front->State(), OrderState::Collected);
            EXPECT_FALSE(front->Interactable());
            // The collected item stays in the list, so the growth by one is the new spare alone.
            EXPECT_EQ(orders->Orders().size(), before + 1);
        }
        // No item of this product was taken, so it shows that takes of the other one leave it
        // alone.
        ExpectFull(OrderProductId::Product5, 0);
        ExpectFull(OrderProductId::Product6, 2);
    }
}

TEST_F(ApplianceCounterTest, ATakenItemIsAnnouncedOnceTheSpareMovedUpAndANewSpareExists) {
    Stage(2);
    IOrderModel* taken = counter->GetNextReadyOrder(OrderProductId::Product5);
    IOrderModel* spare = counter->GetReadyOrders(OrderProductId::Product5)[1];
    std::vector<std::string> seen;
    // Checked inside the callback because the order within CollectAppliance is the point:
    // afterwards the lists would look the same even if the event had come too early.
    counter->OnApplianceRemoved().Add([&](IOrderModel& item) {
        const auto items = counter->GetReadyOrders(OrderProductId::Product5);
        seen.push_back(&item == taken && items.size() == 2 && items[0] == spare && spare->Interactable() &&
                               items[1] != taken
                           ? "removed after the new spare"
                           : "removed too early");
    });
    std::vector<IOrderModel*> tapped;
    counter->OnApplianceInteracted().Add([&](IOrderModel& item) { tapped.push_back(&item); });
    counter->CollectAppliance(*taken);
    EXPECT_EQ(seen, (std::vector<std::string>{"removed after the new spare"}));
    // Of the three taps only the one on the promoted spare may get through, as the taken item is
    // no longer interactable.
    taken->Interact();
    counter->GetReadyOrders(OrderProductId::Product5)[1]->Interact();  // the new spare is not tappable
    spare->Interact();
    EXPECT_EQ(tapped, (std::vector<IOrderModel*>{spare}));
    // Taking the same item a second time is refused with an exception, not ignored.
    EXPECT_THROW(counter->CollectAppliance(*taken), Quorvane::InvalidOperationException);
}

TEST_F(ApplianceCounterTest, AStageWithFewerProductsLeavesTheHigherPlacesEmpty) {
    Stage(2);
    // Loading a smaller stage over a larger one shows that the second product's items do not
    // linger.
    Stage(1);
    ASSERT_EQ(counter->GetReadyOrdersCatalog().size(), 1u);
    EXPECT_EQ(counter->GetReadyOrdersCatalog()[0]->Product().Id(), OrderProductId::Product5);
    EXPECT_EQ(counter->GetNextReadyOrder(OrderProductId::Product6), nullptr);
    // With no products the queries answer with empty lists and a null front item.
    Stage(0);
    EXPECT_TRUE(counter->GetReadyOrdersCatalog().empty());
    EXPECT_EQ(counter->GetNextReadyOrder(OrderProductId::Product5), nullptr);
    EXPECT_TRUE(counter->GetReadyOrders(OrderProductId::Product5).empty());
}

TEST(TrashModelTest, TapsCountOnlyWhileInteractableAndTheTagHangsAboveTheBin) {
    TrashModel trash;
    trash.SetupPosition({3, 0, -2});
    std::vector<Engine::Vector3> taps;
    trash.OnInteract().Add([&](Engine::Vector3 at) { taps.push_back(at); });
    // The tap point differs from the bin's position, which shows that listeners get the point
    // passed in.
    trash.Interact({3, 0, 0});
    trash.SetInteractable(false);
    trash.Interact({3, 0, 1});
    EXPECT_EQ(taps, (std::vector<Engine::Vector3>{{3, 0, 0}}));
    // The tag keeps the bin's x and z and hangs 4.5 higher, here at 0 + 4.5.
    EXPECT_EQ(trash.GetTagPosition(), (Engine::Vector3{3, 4.5f, -2}));
}

}  // namespace
