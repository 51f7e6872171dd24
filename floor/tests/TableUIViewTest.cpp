/*
 * Drives a table's screen element through its animations and looks, and checks what its parts
 * show. The fixture registers the templates, makes one element from them and keeps a frame
 * counter, so that a test can name moments in seconds and At steps the frames up to them. The
 * tests call the view's methods directly, with no table model or controller behind it, then read
 * the parts by their path of child names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "floor/tables/TableUIView.h"
#include "floor/tests/FloorTestSupport.h"
#include "floor/tests/TableUITestSupport.h"

namespace {

using namespace FloorTesting;
using namespace TableUITesting;

class TableUIViewTest : public FloorTest {
protected:
    // The base comes up before any game object is made, and the maker registers the templates in
    // its constructor, so Make has to come after it.
    void SetUp() override {
        FloorTest::SetUp();
        maker = std::make_unique<ElementMaker>();
        view = &maker->Make(fastService);
    }
    // Taken down in reverse: resetting the maker clears the registered prefabs before the base
    // goes. The view is a borrowed pointer and is not touched here, so a test may already have
    // destroyed it.
    void TearDown() override {
        maker.reset();
        FloorTest::TearDown();
    }
    /// Steps frames until `seconds` have passed since the start of the test's timeline.
    void At(float seconds) {
        // Counts from the start of the test at 60 frames a second, adding a half to round to the
        // nearest frame: 0.25 s gives 15.5, cut to frame 15. Working from the absolute time keeps
        // rounding from adding up over several calls. Times must not go backwards, or the count
        // handed to Frames is negative, and frames stepped without At are not counted.
        const int target = static_cast<int>(seconds * 60.0f + 0.5f);
        Frames(target - frame);
        frame = target;
    }

    // Handed to the factory by reference, so it is a member that lives through the whole test.
    TestFastServiceSettings fastService;
    std::unique_ptr<ElementMaker> maker;
    TableUIView* view = nullptr;
    int frame = 0;
};

TEST_F(TableUIViewTest, ThreeThinkingDotsComeOneByOneAfterASecondAndTheFirstStaysWhileTheOthersStartOver) {
    struct Checkpoint {
        float seconds;
        std::vector<bool> shown;
    };
    // The dots change every half second and the cycle repeats after 1.5 s: two dots at 1.1 and
    // 2.6, three at 1.6 and 3.1, one at 2.1 and 3.6. The moments lie about 0.1 s off a change, so
    // a frame of rounding does not matter.
    const Checkpoint timeline[] = {
        {0.0f, {false, false, false}}, {0.9f, {false, false, false}}, {1.1f, {true, true, false}},
        {1.4f, {true, true, false}},   {1.6f, {true, true, true}},    {2.1f, {true, false, false}},
        {2.6f, {true, true, false}},   {3.1f, {true, true, true}},    {3.6f, {true, false, false}},
    };
    view->StartBusyAnimation();
    for (const Checkpoint& checkpoint : timeline) {
        At(checkpoint.seconds);
        EXPECT_EQ(DotsShown(*view), checkpoint.shown) << "at " << checkpoint.seconds << " s";
    }

    view->StopBusyAnimation();
    EXPECT_EQ(DotsShown(*view), (std::vector<bool>{false, false, false}));
    // From 3.6 s to 6 s is longer than a whole cycle, so an animation still running would have had
    // time to bring dots back.
    At(6);
    EXPECT_EQ(DotsShown(*view), (std::vector<bool>{false, false, false}));
}

TEST_F(TableUIViewTest, EachBalloonLookSetsItsColourShapeOutlinesAndWhichImagesDraw) {
    struct Case {
        const char* look;
        void (TableUIView::*apply)();
        std::string shape;
        bool imagesEnabled;
        bool outerOutlineShown;
        Engine::Color innerOutline;
    };
    const Engine::Color brown{0.36f, 0.23f, 0.16f, 1};
    // The rows run in this order on one view, and the selected row depends on the waiting row
    // before it for its enabled images.
    const Case cases[] = {
        {"collect", &TableUIView::SetCollectOrderBackground, "TableUIBalloonCollect", false, false,
         Engine::Color::Black()},
        {"waiting", &TableUIView::SetWaitingOrderBackground, "TableUIBalloonWaiting", true, false, brown},
        // The selected look keeps whether the images draw from the look before it.
        {"selected", &TableUIView::SetSelectedOrderBackground, "TableUIBalloonWaiting", true, true,
         Engine::Color::White()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        (view->*c.apply)();
        Engine::Image* background = ImageAt(*view, {"OrdersUI", "Background"});
        Engine::Image* detail = ImageAt(*view, {"OrdersUI", "DetailBackground"});
        Engine::Image* outline = ImageAt(*view, {"OrdersUI", "OutlineBackground"});
        Engine::Image* inner = ImageAt(*view, {"OrdersUI", "InnerOutlineDetail"});
        ASSERT_TRUE(background && detail && outline && inner);
        EXPECT_EQ(background->Sprite(), c.shape);
        EXPECT_EQ(outline->Sprite(), c.shape);
        EXPECT_EQ(background->GetColor(), detail->GetColor());
        for (const Engine::Image* image : {background, detail, outline, inner})
            EXPECT_EQ(image->Enabled(), c.imagesEnabled) << image->GetGameObject()->Name();
        // Shown asks for activity through the whole hierarchy, so with the balloon inactive both
        // outer outlines would read as hidden for any look.
        view->SetOrdersBalloonActive(true);
        EXPECT_EQ(Shown(*view, {"OrdersUI", "OuterOutline"}), c.outerOutlineShown);
        EXPECT_EQ(Shown(*view, {"OrdersUI", "OuterOutlineDetail"}), c.outerOutlineShown);
        EXPECT_EQ(inner->GetColor(), c.innerOutline);
        EXPECT_EQ(outline->GetColor(), c.innerOutline);
    }
}

TEST_F(TableUIViewTest, AResizeEasesTheBalloonToItsTargetInHalfASecondAndEndsExactlyThere) {
    view->SetOrdersBalloonActive(true);
    Engine::RectTransform* balloon = view->OrdersUI();
    view->PlayResizeAnimation(false);
    At(0.25f);
    const float halfway = balloon->LocalScale().x;
    EXPECT_LT(halfway, 1.0f);
    EXPECT_GT(halfway, 0.8f);
    At(0.6f);
    // Compared exactly: the last step has to set the target itself, as an eased value that merely
    // comes close would fail. The second resize starts at 0.6 s and is read 0.6 s later, again
    // just past its half second.
    EXPECT_EQ(balloon->LocalScale(), Engine::Vector3(0.8f, 0.8f, 0.8f));
    view->PlayResizeAnimation(true);
    At(1.2f);
    EXPECT_EQ(balloon->LocalScale(), Engine::Vector3(1, 1, 1));
}

TEST_F(TableUIViewTest, TheBannerShowsWhileItsClipPlaysAndReportsItsEndOnce) {
    int completions = 0;
    view->OnServeComplete().Add([&completions] { ++completions; });
    view->UpdateServiceFeedbackMultiplierText("1.5x");
    view->PlayServeSequenceCompleteAnimation();
    EXPECT_TRUE(Shown(*view, {"ServiceFeedback"}));
    At(TableUITemplates::SERVE_COMPLETE_CLIP_LENGTH - 0.1f);
    EXPECT_EQ(completions, 0);
    // The clip's end is bracketed by 0.1 s on both sides; the later jump to 4 s shows that the end
    // is not reported again.
    At(TableUITemplates::SERVE_COMPLETE_CLIP_LENGTH + 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Shown(*view, {"ServiceFeedback"}));
    At(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TableUIViewTest, TheBannersLabelsLieOnItsPanelWhichTheirLegibilityIsJudgedAgainst) {
    // The renderer keeps a text readable against the nearest opaque shape among its ancestors; a panel
    // beside the labels instead of under them leaves the white multiplier on the cream unreadable.
    for (const char* name : {"Text", "Multiplier"}) {
        Engine::Transform* label = Part(view->GetTransform(), {"ServiceFeedback", "Background", name});
        ASSERT_NE(label, nullptr) << name;
        // The search starts at the label's parent, so an image on the label itself cannot pass for
        // the panel under it.
        const auto* panel = label->Parent()->GetGameObject()->GetComponentInParent<Engine::Image>();
        ASSERT_NE(panel, nullptr) << name << " has a panel under it";
        EXPECT_EQ(panel->Sprite(), "TableUIServiceBanner") << name;
    }
}

TEST_F(TableUIViewTest, DisposingLetsGoOfThePivotAndDestroysTheElementOnce) {
    Engine::Transform* pivot = Engine::GameObject::Create("UIPivot")->GetTransform();
    view->SetAnchor(pivot);
    Engine::Weak<TableUIView> handle(view);
    view->Dispose();
    view->Dispose();
    // Destruction waits for the end of the frame, so the weak handle is read after one more. From
    // then on the fixture's view pointer must not be used.
    Frames(1);
    EXPECT_FALSE(handle);
}

}  // namespace
