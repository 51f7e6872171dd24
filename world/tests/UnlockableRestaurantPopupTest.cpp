// The unlock popup: the pool against the selected restaurant's price, and the unlock of the next one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/restaurants/IUnlockableRestaurantUIView.h"
#include "world/restaurants/UnlockableRestaurantUIController.h"
#include "world/tests/SagaMapTestDoubles.h"

namespace {

// Keeps the last values the controller sent. The open flag tells the present state, while opens
// counts the openings and so also reveals one that was closed again.
class PopupView final : public IUnlockableRestaurantUIView {
public:
    Engine::Event<>& OnUnlockClick() override { return unlockClick; }
    Engine::Event<>& OnCloseRequest() override { return closeRequest; }
    void Open() override {
        ++opens;
        open = true;
    }
    void ClosePopup() override { open = false; }
    void UpdateUnlockCostText(const std::string& text) override { cost = text; }
    void SetRestaurantUnlockable(bool value) override { unlockable = value; }

    Engine::Event<> unlockClick;
    Engine::Event<> closeRequest;
    int opens = 0;
    bool open = false;
    bool unlockable = false;
    std::string cost;
};

TEST(UnlockableRestaurantPopupTest, OffersTheUnlockOnlyForTheNextRestaurantWhenThePoolCoversItsPrice) {
    // One selection: the restaurant next in line, the one selected, the stars in the pool, and
    // what the view should then show.
    struct Row {
        int next;
        int selected;
        int pool;
        bool unlockable;
        std::string cost;
    };
    // Restaurant 1 costs 16 stars, restaurant 2 costs 30.
    const std::vector<Row> rows{{1, 1, 16, true, "<sprite name=Star>16/16"},
                                {1, 1, 15, false, "<sprite name=Star>15/16"},
                                {1, 1, 12, false, "<sprite name=Star>12/16"},
                                {1, 1, -3, false, "<sprite name=Star>-3/16"},
                                {1, 2, 40, false, "<sprite name=Star>40/30"}};
    for (const Row& row : rows) {
        // Everything is built anew for each row, so no listener or shown value carries over. The
        // price is the last number of a restaurant's list: 16 in {4, 8, 12, 16} and 30 in {10, 20,
        // 30}.
        SagaMapTesting::ProgressionDouble progression({{4}, {4, 8, 12, 16}, {10, 20, 30}});
        PopupView view;
        UnlockableRestaurantUIController popup(progression, view);
        popup.Initialize();
        // Both values must be in place before the selection is raised, because the popup is filled
        // while that event is handled.
        progression.next = row.next;
        progression.pool = row.pool;
        progression.selected.Invoke(&progression.Restaurant(row.selected));
        EXPECT_TRUE(view.open);
        EXPECT_EQ(view.cost, row.cost);
        // Two conditions have to hold. 16 stars for restaurant 1 meet both, 15 miss the price, and
        // 40 for restaurant 2 cover the 30 but fail because restaurant 1 is next.
        EXPECT_EQ(view.unlockable, row.unlockable) << row.pool << " stars for restaurant " << row.selected;
    }
}

TEST(UnlockableRestaurantPopupTest,
     TheUnlockButtonUnlocksTheNextRestaurantAndClosesAndTheCloseButtonOnlyCloses) {
    SagaMapTesting::ProgressionDouble progression({{4}, {4, 8, 12, 16}});
    PopupView view;
    UnlockableRestaurantUIController popup(progression, view);
    popup.Initialize();
    progression.next = 1;
    // More than the price of 16, so the close request below does not unlock even though the stars
    // would allow it.
    progression.pool = 20;
    progression.selected.Invoke(&progression.Restaurant(1));
    view.closeRequest.Invoke();
    EXPECT_FALSE(view.open);
    EXPECT_EQ(progression.unlocks, 0);
    // Closing leaves the controller listening, so the same restaurant can be selected again and
    // opens the popup a second time.
    progression.selected.Invoke(&progression.Restaurant(1));
    view.unlockClick.Invoke();
    EXPECT_FALSE(view.open);
    EXPECT_EQ(progression.unlocks, 1);
    popup.Dispose();
    progression.selected.Invoke(&progression.Restaurant(1));
    // The two selections before Dispose account for both openings; the third would have made it 3.
    EXPECT_EQ(view.opens, 2) << "a disposed popup no longer listens";
}

}  // namespace
