/*
 * Tests the bottom bar's controllers in two groups. The element controller is linked to a test
 * model and a view that logs its calls as text, so both the calls and their order can be compared.
 * The bar controller runs against a real bar view and registered templates, which shows that
 * element views are made, placed in the container and destroyed again. In both groups, disposing a
 * controller has to leave no listeners behind on the model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/bottom_bar/BaseBottomBarElementModel.h"
#include "ui/bottom_bar/BottomBarElementUIControllerFactory.h"
#include "ui/bottom_bar/BottomBarElementUIView.h"
#include "ui/bottom_bar/BottomBarModelFactory.h"
#include "ui/bottom_bar/BottomBarTemplates.h"
#include "ui/bottom_bar/BottomBarUIController.h"
#include "ui/bottom_bar/BottomBarUIView.h"
#include "ui/tests/BottomBarTestSupport.h"
#include "ui/tests/UIKitTestSupport.h"

namespace {

// Adds nothing to the shared base but its constructor; the badge events are raised through the
// inherited members.
class TestElement final : public BottomBarTesting::TestElementBase {
public:
    using TestElementBase::TestElementBase;
};

/// Writes every call it receives into a log.
class RecordingView final : public IBottomBarElementUIView {
public:
    // There is no object behind this view, so a caller must not expect a transform from it.
    Engine::RectTransform* RectTransform() const override { return nullptr; }
    Engine::Event<>& OnClick() override { return click; }
    void SetBottomBarNotificationActive(bool active) override { Log("notification", active); }
    void SetButtonInteractable(bool interactable) override { Log("interactable", interactable); }
    void SetElementType(BottomBarElementType type) override {
        // Logged as the enum's number, which is why a Quests element appears as \"type 1\" in the
        // expected calls.
        calls.push_back("type " + std::to_string(static_cast<int>(type)));
    }
    void SetOverlayActive(bool active) override { Log("overlay", active); }
    void SetButtonLocked(bool locked) override { Log("padlock", locked); }
    void Initialize() override { calls.push_back("initialize"); }
    void Destroy() override { calls.push_back("destroy"); }

    std::vector<std::string> calls;
    // Invoked directly by the tests to play a user's click on the view.
    Engine::Event<> click;

private:
    // Turns a flag into a readable entry: \"padlock\" with true becomes \"padlock on\", with false
    // \"padlock off\".
    void Log(const std::string& what, bool value) { calls.push_back(what + (value ? " on" : " off")); }
};

class BottomBarElementUIControllerTest : public ::testing::Test {
protected:
    // Hands over the log and leaves it empty, so the next expectation sees just the calls made
    // after this one.
    std::vector<std::string> TakeCalls() { return std::exchange(view.calls, {}); }

    TestElement model{BottomBarElementType::Quests};
    RecordingView view;
};

TEST_F(BottomBarElementUIControllerTest,
       SetsTheViewUpFromTheModelWithTheButtonOnOnlyWhenInteractableAndUnlocked) {
    struct Case {
        bool interactable;
        bool locked;
        const char* button;
    };
    // The first case alone allows the button; the second blocks it by the lock and the third by
    // the interactable flag.
    for (const Case c : {Case{true, false, "interactable on"}, Case{true, true, "interactable off"},
                         Case{false, false, "interactable off"}}) {
        model.SetInteractable(c.interactable);
        model.SetLocked(c.locked);
        view.calls.clear();

        // Lives for one round of the loop, so a controller from an earlier case does not add calls
        // to the next one.
        auto controller = BottomBarElementUIControllerFactory::Create(model, view);

        // The order counts too: the view is initialized before its type, padlock and button state
        // are set.
        EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"initialize", "type 1",
                                                         c.locked ? "padlock on" : "padlock off", c.button}));
    }
}

TEST_F(BottomBarElementUIControllerTest, OpeningShowsTheOverlayAndStopsTheBadgeAndClosingHidesTheOverlay) {
    auto controller = BottomBarElementUIControllerFactory::Create(model, view);
    view.calls.clear();

    model.Open(true, BottomBarRequestSource::BottomBar);
    // Opening also ends a running notification, as the player is now looking at what it announced.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"overlay on", "notification off"}));

    model.Close();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"overlay off"});
}

TEST_F(BottomBarElementUIControllerTest, ANotificationArrivingWhileTheElementIsOpenIsNotShown) {
    auto controller = BottomBarElementUIControllerFactory::Create(model, view);
    model.Open(true, BottomBarRequestSource::BottomBar);
    view.calls.clear();

    model.available.Invoke();
    // The event does reach the model's listeners, but nothing may come through to the view while
    // the element is open.
    EXPECT_TRUE(TakeCalls().empty());

    model.Close();
    view.calls.clear();
    // The same event is passed on once the element is closed, so opening suspends the link and
    // does not cut it.
    model.available.Invoke();
    model.stop.Invoke();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"notification on", "notification off"}));
}

TEST_F(BottomBarElementUIControllerTest, ALockChangeMovesThePadlockAndReevaluatesTheButton) {
    auto controller = BottomBarElementUIControllerFactory::Create(model, view);
    view.calls.clear();

    model.SetLocked(true);
    model.SetInteractable(true);

    // The lock change gives the first two entries. Setting interactable to true gives the third,
    // which is still off because the lock outweighs the flag.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"padlock on", "interactable off", "interactable off"}));
}

TEST_F(BottomBarElementUIControllerTest, AClickClosesAnOpenCloseableElementAndOtherwiseRequestsAnOpen) {
    auto controller = BottomBarElementUIControllerFactory::Create(model, view);
    std::vector<BottomBarRequestSource> requests;
    model.OnOpenRequested().Add(
        [&](BottomBarElementType, BottomBarRequestSource source) { requests.push_back(source); });

    // The element is closed, so the click becomes a request. No bar listens here, so the element
    // stays closed until the test opens it.
    view.click.Invoke();
    EXPECT_EQ(requests, std::vector<BottomBarRequestSource>{BottomBarRequestSource::BottomBar});

    model.Open(true, BottomBarRequestSource::BottomBar);
    view.click.Invoke();
    EXPECT_FALSE(model.IsOpen());
    // Still the one request from the first click: closing by a click does not ask for an open as
    // well.
    EXPECT_EQ(requests.size(), 1u);

    model.Open(true, BottomBarRequestSource::BottomBar);
    // With closing forbidden, the click on the open element falls through to a request, the second
    // one, and the element stays open.
    model.SetCloseable(false);
    view.click.Invoke();
    EXPECT_TRUE(model.IsOpen());
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(BottomBarElementUIControllerTest, ADisposedControllerNoLongerLinksModelAndView) {
    auto controller = BottomBarElementUIControllerFactory::Create(model, view);
    controller->Dispose();
    view.calls.clear();
    bool requested = false;
    // Added directly to the model, so it would notice a click that the disposed controller still
    // passed on.
    model.OnOpenRequested().Add([&](BottomBarElementType, BottomBarRequestSource) { requested = true; });

    view.click.Invoke();
    model.Open(true, BottomBarRequestSource::BottomBar);
    model.available.Invoke();
    model.SetLocked(true);

    EXPECT_FALSE(requested);
    EXPECT_TRUE(view.calls.empty());
    // Checks the unsubscription itself; an empty log alone could also come from handlers that are
    // still attached but do nothing.
    EXPECT_FALSE(model.available.HasListeners());
}

/// The bar's view over the registered element template.
class BottomBarUIControllerTest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // Has to come before an element view is created, since the view is built from a registered
        // template.
        BottomBarTemplates::Register();
        Engine::RectTransform* bar = Rect("BottomBar", {270, 80}, {540, 160});
        container = Rect("Elements", {270, 80}, {540, 160}, bar);
        animation = bar->GetGameObject()->AddComponent<Engine::Animation>();
        // Both clips last 0.3 seconds and carry the names the bar view plays, so Show and Hide
        // find them.
        animation->AddClip({BottomBarUIView::SLIDE_IN_ANIMATION, 0.3f, false, {}});
        animation->AddClip({BottomBarUIView::SLIDE_OUT_ANIMATION, 0.3f, false, {}});
        barView = bar->GetGameObject()->AddComponent<BottomBarUIView>();
        barView->SetParts(container, animation);
        barModel = BottomBarModelFactory::Create({&stages});
    }
    void TearDown() override {
        // The templates are registered globally, so they are removed here to keep them out of the
        // next test.
        Engine::Resources::ClearPrefabs();
        UIKitTest::TearDown();
    }

    // Declared before the bar model that is given its address. Members are destroyed in reverse
    // order, so the element outlives the model.
    TestElement stages{BottomBarElementType::Stages};
    Engine::Transform* container = nullptr;
    Engine::Animation* animation = nullptr;
    BottomBarUIView* barView = nullptr;
    std::unique_ptr<IBottomBarModel> barModel;
};

TEST_F(BottomBarUIControllerTest, AMadeElementViewSitsInTheContainerUntilTheControllerIsDisposed) {
    BottomBarUIController controller(*barModel, *barView);
    controller.CreateControllerAndView(stages);

    // Asserted rather than expected, because the lookup by key below would throw without the
    // entry.
    ASSERT_EQ(barView->Elements().count(BottomBarElementType::Stages), 1u);
    auto* view = dynamic_cast<BottomBarElementUIView*>(barView->Elements().at(BottomBarElementType::Stages));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTransform()->Parent(), container);
    Engine::Transform* icon = view->GetTransform()->Find("ElementIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetGameObject()->GetComponent<Engine::Image>()->Sprite(), "BottomBarStagesIcon");
    // Taken while the view is alive; the raw pointer cannot be used to ask about it once it has
    // been destroyed.
    const Engine::Weak<BottomBarElementUIView> handle(view);

    controller.Dispose();
    // Destruction is checked after a frame has passed, not straight after Dispose.
    Step();

    EXPECT_TRUE(barView->Elements().empty());
    EXPECT_TRUE(handle.WasDestroyed());
    EXPECT_EQ(stages.OnLockedChange().Count(), 0u);
}

TEST_F(BottomBarUIControllerTest, AddingASecondViewOfOneTypeIsAnArgumentError) {
    RecordingView first, second;
    barView->AddView(BottomBarElementType::Upgrade, &first);
    EXPECT_THROW(barView->AddView(BottomBarElementType::Upgrade, &second), Engine::ArgumentException);
    // The refused second view must not have replaced the first.
    EXPECT_EQ(barView->Elements().at(BottomBarElementType::Upgrade), &first);
}

TEST_F(BottomBarUIControllerTest, TheBarViewSlidesInAndOutWithItsTwoClips) {
    barView->Show();
    // Checks which clip was chosen; no frame runs, so the movement itself plays no part.
    EXPECT_EQ(animation->CurrentClip(), BottomBarUIView::SLIDE_IN_ANIMATION);
    barView->Hide();
    EXPECT_EQ(animation->CurrentClip(), BottomBarUIView::SLIDE_OUT_ANIMATION);
}

}  // namespace
