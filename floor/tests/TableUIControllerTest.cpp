/*
 * Checks how a table's screen element follows the table, with a controller listening to the model
 * and driving the view. ShowTable builds an element and a controller for table 0; the tests then
 * act on the model, or raise its events directly, and read the result back from the view. Much of
 * the behaviour hangs on clips, so Seconds and Frames place checks before or after a clip's end. A
 * controller must be released before the central goes away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "floor/groups/HeartCooldownUI.h"
#include "floor/groups/HeartCooldownUIGlow.h"
#include "floor/order_views/OrderProductVisualDatabase.h"
#include "floor/tables/ServiceFeedbackVisualDatabase.h"
#include "floor/tables/TableOrderUIView.h"
#include "floor/tables/TableOrderUIViewFactory.h"
#include "floor/tables/TableUIController.h"
#include "floor/tests/TableTestSupport.h"
#include "floor/tests/TableUITestSupport.h"
#include "foundation/core/Exceptions.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"

namespace {

using namespace TableTesting;
using namespace TableUITesting;

// The colour is the same for each grade, so a test tells the grades apart by their texts.
ServiceFeedbackProperties Feedback(ServiceQuality quality, const std::string& term, const std::string& icon) {
    ServiceFeedbackProperties properties;
    properties.quality = quality;
    properties.localizationTerm = term;
    properties.icon = icon;
    properties.color = {0.2f, 0.6f, 0.9f, 1};
    return properties;
}

/// Table 0 of the central with its screen element and the element's controller; the German texts of the
/// game's resources are installed.
class TableUIControllerTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        products.AddAppliance(OrderProductId::Product5);
        orders->NewStageSetup(1, 1);
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        // The lookup ignores the name it is asked for and answers German, so the expected texts do
        // not depend on the machine's own language setting.
        Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
            [](const std::string&) -> std::optional<std::string> { return "de_DE.UTF-8"; }));
        feedback.properties = {Feedback(ServiceQuality::Wonderful, "Main/service_feedback_wonderful", "Star"),
                               Feedback(ServiceQuality::Great, "Main/service_feedback_great", "Star"),
                               Feedback(ServiceQuality::Good, "Main/service_feedback_good", "Star"),
                               Feedback(ServiceQuality::Ok, "Main/service_feedback_ok", "Star")};
        dishes.orderProducts = {{OrderProductVisualId::TSteak, "DishTSteak", ""},
                                {OrderProductVisualId::Coffee, "DishCoffee", ""}};
        maker = std::make_unique<ElementMaker>();
        uiPivot = Engine::GameObject::Create("UIPivot")->GetTransform();
    }
    void TearDown() override {
        // The controller goes first, because it refers to the element and to table 0, and the base
        // class destroys the central.
        controller.reset();
        maker.reset();
        Platform::LocalizationPackage::Install(nullptr);
        TableFixture::TearDown();
    }
    /// Shows table 0 on a new element; listeners added to the table before this hear it first.
    void ShowTable() {
        central->UpdateTables({TableStageSettings(4, MatchColor::Neutral)});
        view = &maker->Make(fastService);
        // The databases are handed over by address, so a test can still change them after this
        // call.
        controller = std::make_unique<TableUIController>(
            Table(0), *view, uiPivot, std::make_unique<TableOrderUIViewFactory>(&dishes), &feedback);
    }
    /// Seats the group at table 0 and lets it decide.
    void Ordered(ICustomerGroupModel& group) {
        // A fatal assertion leaves only this helper, so the calling test runs on after a failure
        // here.
        ASSERT_TRUE(Table(0).AssignCustomer(group));
        Seconds(balance.DecisionTime() + 0.1f);
        ASSERT_EQ(Table(0).State(), TableState::OrderAvailable);
    }
    std::vector<bool> IconsShown() const {
        std::vector<bool> shown;
        // The cast relies on ShowTable giving the controller a TableOrderUIViewFactory.
        for (ITableOrderUIView* icon : controller->Orders())
            shown.push_back(static_cast<TableOrderUIView*>(icon)->GetGameObject()->ActiveSelf());
        return shown;
    }
    std::vector<std::string> Icons() const {
        std::vector<std::string> sprites;
        for (ITableOrderUIView* icon : controller->Orders())
            sprites.push_back(static_cast<TableOrderUIView*>(icon)->Icon());
        return sprites;
    }
    std::vector<bool> IconBackgrounds() const {
        std::vector<bool> shown;
        for (ITableOrderUIView* icon : controller->Orders())
            shown.push_back(static_cast<TableOrderUIView*>(icon)->BackgroundShown());
        return shown;
    }
    std::string BannerText(const char* part) const {
        Engine::Transform* label = Part(view->GetTransform(), {"ServiceFeedback", "Background", part});
        // A missing label reads as empty text, so the test's comparison fails instead of a null
        // pointer being followed.
        return label != nullptr ? label->GetGameObject()->GetComponent<Engine::Text>()->GetText() : "";
    }

    // Declared before the controller, which is given the addresses of both databases, so they are
    // destroyed after it.
    ServiceFeedbackVisualDatabase feedback;
    OrderProductVisualDatabase dishes;
    std::unique_ptr<ElementMaker> maker;
    Engine::Transform* uiPivot = nullptr;
    TableUIView* view = nullptr;
    std::unique_ptr<TableUIController> controller;
};

// A colour match's bonus sweep starts before the seating is reported and waits 0.6 s first; the match then
// empties the heart, so the sweep fills it from nothing. Without a match the heart keeps the group's ratio.
TEST_F(TableUIControllerTest, AColourMatchEmptiesTheHeartUnderItsWaitingSweepAndGlowsInTheGroupsColour) {
    struct Case {
        const char* name;
        MatchColor table, group;
        bool match;
    };
    const Case cases[] = {{"red at red", MatchColor::Red, MatchColor::Red, true},
                          {"red at blue", MatchColor::Blue, MatchColor::Red, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowTable();
        // Sets the case's colour after ShowTable, whose own layout is neutral.
        central->UpdateTables({TableStageSettings(4, c.table)});
        HeartCooldownUI* heart = view->Heart();
        // Read before the seating; without a match the glow must still have this colour
        // afterwards.
        const Engine::Color restingGlow = heart->Glow()->Circle()->GetColor();
        ASSERT_TRUE(Table(0).AssignCustomer(Group(2, c.group)));

        EXPECT_TRUE(view->TimerActive());
        EXPECT_EQ(heart->IsIncreasingAnimation(), c.match);
        if (c.match) {
            EXPECT_FLOAT_EQ(heart->HeartFill(), 0);
            EXPECT_EQ(heart->Glow()->Circle()->GetColor(), heart->Glow()->MatchColors().at(MatchColor::Red));
        } else {
            EXPECT_FLOAT_EQ(heart->HeartFill(), Table(0).RemainingToleranceRatio());
            EXPECT_EQ(heart->Glow()->Circle()->GetColor(), restingGlow);
        }
        Table(0).ResetTable();
        // Released before the next ShowTable, which builds the new controller before assigning it;
        // otherwise two would exist for table 0 at once.
        controller.reset();
    }
}

TEST_F(TableUIControllerTest,
       CounterItemsShowInTheBalloonOnlyOnceTheOrderIsTakenAndThenNoIconHasABackground) {
    ShowTable();
    // One dish and one counter item give two icons, with the counter item second.
    ICustomerGroupModel& group = Group(2, MatchColor::Neutral, 1);
    Ordered(group);
    ASSERT_EQ(controller->Orders().size(), 2u);
    EXPECT_TRUE(Shown(*view, {"OrdersUI"}));
    EXPECT_EQ(Icons(), (std::vector<std::string>{"DishTSteak", "DishCoffee"}));
    // The counter item's icon exists from the start but stays hidden until the order is collected.
    EXPECT_EQ(IconsShown(), (std::vector<bool>{true, false}));
    EXPECT_EQ(IconBackgrounds(), (std::vector<bool>{true, true}));

    Table(0).CollectOrder();
    EXPECT_EQ(IconsShown(), (std::vector<bool>{true, true}));
    EXPECT_EQ(IconBackgrounds(), (std::vector<bool>{false, false}));
}

TEST_F(TableUIControllerTest, SelectionsWhileTheCollectClipPlaysWaitForItsEndAndOnlyTheLastOneIsShown) {
    enum class Pick { None, Unfitting, Fitting };
    struct Case {
        const char* name;
        std::vector<Pick> picks;
        // A balloon at 0.8 means that the last selection does not fit; 1 means that it fits or
        // that nothing is selected. In the second case None replaces the unfitting pick, so the
        // balloon ends at 1.
        float scale;
        bool compatibleClip;
    };
    const Case cases[] = {
        {"an unfitting dish", {Pick::Unfitting}, 0.8f, false},
        {"an unfitting dish, then none", {Pick::Unfitting, Pick::None}, 1.0f, false},
        {"a fitting dish", {Pick::Fitting}, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowTable();
        ICustomerGroupModel& group = Group(2);
        Ordered(group);
        IOrderModel* dish = group.SelectedOrders().front();
        Table(0).CollectOrder();
        ASSERT_TRUE(view->IsCollectClipPlaying());
        // Raised by hand, so that the same dish can stand for a fitting and an unfitting pick;
        // None sends a null order.
        for (Pick pick : c.picks)
            Table(0).OnCompatibleOrderSelected().Invoke(pick == Pick::Fitting,
                                                        pick == Pick::None ? nullptr : dish);
        // A few frames in, the collect clip is still running and the balloon must not have changed
        // yet.
        Frames(5);
        EXPECT_EQ(view->OrdersUI()->LocalScale(), Engine::Vector3(1, 1, 1)) << "changed during the clip";

        // Covers the clip, then the resize, with 0.1 s to spare.
        Seconds(TableUITemplates::COLLECT_CLIP_LENGTH + TableUIView::RESIZE_DURATION + 0.1f);
        EXPECT_FLOAT_EQ(view->OrdersUI()->LocalScale().x, c.scale);
        Engine::Animation* balloon = view->OrdersUI()->GetGameObject()->GetComponent<Engine::Animation>();
        // Both conditions count: another clip may be playing, or this one may be current but
        // stopped.
        EXPECT_EQ(balloon->IsPlaying() && balloon->CurrentClip() == TableUIView::COMPATIBLE_CLIP,
                  c.compatibleClip);
        EXPECT_EQ(Shown(*view, {"Arrow"}), c.compatibleClip);
        Table(0).ResetTable();
        controller.reset();
    }
}

TEST_F(TableUIControllerTest, TheBannerShowsTheGradeAndItsMultiplierAndItsEndLetsTheGroupPay) {
    ShowTable();
    Eating();
    // The last dish was handed over a few frames ago, with patience for a great grade: the banner runs
    // and the group still eats.
    EXPECT_TRUE(Shown(*view, {"ServiceFeedback"}));
    EXPECT_EQ(BannerText("Text"), "Super!");
    EXPECT_EQ(BannerText("Multiplier"), "1.25x");
    // With the last dish served no order is left, so the balloon is hidden while the banner runs.
    EXPECT_TRUE(controller->Orders().empty());
    EXPECT_FALSE(Shown(*view, {"OrdersUI"}));

    // The two waits add up to the clip's length. The frames already run in Eating() bring the
    // clip's end inside the second wait, so the state is still Eating between them.
    Seconds(TableUITemplates::SERVE_COMPLETE_CLIP_LENGTH - 0.4f);
    EXPECT_EQ(Table(0).State(), TableState::Eating);
    Seconds(0.4f);
    EXPECT_EQ(Table(0).State(), TableState::Payment);
    EXPECT_GT(Table(0).FinalReward(), 0);
}

TEST_F(TableUIControllerTest, ABannerStillPlayingWhenTheStageIsClearedDoesNotEndTheNextGroupsVisit) {
    ShowTable();
    Eating();
    // The reset comes while the banner is running. If the old clip's end still completed the
    // serving, it would do so for the group seated next.
    Table(0).ResetTable();
    ICustomerGroupModel& next = Group(2);
    ASSERT_TRUE(Table(0).AssignCustomer(next));

    Seconds(TableUITemplates::SERVE_COMPLETE_CLIP_LENGTH);
    EXPECT_EQ(Table(0).ActiveCustomer(), &next);
    EXPECT_NE(Table(0).State(), TableState::Payment);
    // The wait is also long enough for the new group to decide, so OrderAvailable shows its visit
    // going on as normal.
    EXPECT_EQ(next.State(), CustomerGroupState::OrderAvailable);
}

// The world side collects the payment inside its handling of Payment, so the element may hear Empty
// before the Payment that caused it; either way the heart ends hidden.
TEST_F(TableUIControllerTest, TheHeartEndsHiddenWhetherThePaymentIsCollectedInsideThePaymentChangeOrLater) {
    struct Case {
        const char* name;
        bool collectedInside;
        TableState after;
    };
    const Case cases[] = {{"collected inside", true, TableState::Empty},
                          {"left on the table", false, TableState::Payment}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ITableModel& table = Table(0);
        // Added before ShowTable, so it hears Payment ahead of the controller. When it collects,
        // the controller gets Empty first and the outdated Payment second, and must not leave the
        // heart showing.
        const Engine::EventToken collector = table.OnStateChange().Add([&table, &c](TableState state) {
            if (c.collectedInside && state == TableState::Payment)
                table.CollectPayment();
        });
        ShowTable();
        Eating();
        EXPECT_TRUE(view->TimerActive());
        Seconds(TableUITemplates::SERVE_COMPLETE_CLIP_LENGTH);
        EXPECT_EQ(table.State(), c.after);
        EXPECT_FALSE(view->TimerActive());
        // Only the heart is hidden; the element itself stays active.
        EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
        // Left in place, the first case's handler would collect in the second case too, where the
        // payment must stay on the table.
        table.OnStateChange().Remove(collector);
        table.ResetTable();
        controller.reset();
    }
}

TEST_F(TableUIControllerTest, AGradeWithoutFeedbackLooksFailsNamingIt) {
    ShowTable();
    // Removes the third entry, the one for Good, after the controller was built.
    feedback.properties.erase(feedback.properties.begin() + 2);
    try {
        // Raised directly, as the lookup of a grade's looks needs no visit.
        Table(0).OnServeSequenceCompleted().Invoke(ServiceQuality::Good, 1.1f);
        FAIL() << "no error";
    } catch (const Quorvane::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No service feedback properties were found for quality: Good");
    }
}

}  // namespace
