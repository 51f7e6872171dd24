/*
 * Checks the computed scroll position and the smooth-scroll routine of a scroll view, stepping the
 * engine in frames of an eighth of a second. The fixture builds a view, its content and one item
 * inside the content, all with rect transforms. The routine moves the content by a fixed share per
 * step, so the expected positions follow from frame length, duration and distance.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/extensions/ScrollRectExtensions.h"

using namespace Engine;
using EngineTesting::EngineTest;
using EngineTesting::LogCapture;

namespace {

class ScrollRectExtensionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* viewObject = GameObject::CreateWith<RectTransform>("Scroll View");
        // The view sits away from the world origin, so mixing up world and view coordinates would
        // give other numbers.
        viewObject->GetTransform()->SetPosition({100, 300, 0});
        view = viewObject->AddComponent<ScrollRect>();
        content = Rect(GameObject::CreateWith<RectTransform>("Content", viewObject->GetTransform()));
        target = Rect(GameObject::CreateWith<RectTransform>("Item", content));
        target->SetLocalPosition({30, -120, 0});
        view->SetContent(content);
        Frame();
    }
    // The cast holds because the fixture creates these objects with a RectTransform.
    static RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->GetTransform()); }
    static void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Runtime::StepWithDelta(0.125);
    }

    ScrollRect* view = nullptr;
    RectTransform* content = nullptr;
    RectTransform* target = nullptr;
};

TEST_F(ScrollRectExtensionsTest, ThePositionToScrollBringsTheTargetToTheOriginOnScrollingAxesOnly) {
    content->SetLocalPosition({5, 7, 0});
    view->SetHorizontal(false);
    Vector2 p = ScrollRectExtensions::GetPositionToScroll(*view, *target);
    EXPECT_FLOAT_EQ(p.x, 5);
    // The item lies at y -120 in the content, so the content has to move to 120. Its current y of
    // 7 plays no part, while the locked x axis keeps its 5.
    EXPECT_FLOAT_EQ(p.y, 120);
    view->SetHorizontal(true);
    view->SetVertical(false);
    p = ScrollRectExtensions::GetPositionToScroll(*view, *target);
    EXPECT_FLOAT_EQ(p.x, -30);
    EXPECT_FLOAT_EQ(p.y, 7);
}

TEST_F(ScrollRectExtensionsTest, SmoothScrollMovesAShareOfTheWayEachFrameUntilTheTimeIsUp) {
    view->StartCoroutine(ScrollRectExtensions::SmoothScrollRoutine(view, {0, 100}, 0.5f));
    // One step covers 0.125 / 0.5, a quarter of the way, so 25 of 100. The first step is taken
    // inside StartCoroutine, before another frame runs.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 25);
    Frame(3);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 100);
    // The content has arrived, but the routine notices that its time is up only when it is resumed
    // on the next frame.
    EXPECT_EQ(view->RunningCoroutineCount(), 1);
    Frame();
    EXPECT_EQ(view->RunningCoroutineCount(), 0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 100);
}

TEST_F(ScrollRectExtensionsTest, TheLastStepMayPassTheTargetAndIsNotSnappedBack) {
    // Each step moves 30 * 0.125 / 0.3 = 12.5. Steps are taken at 0, 0.125 and 0.25 seconds, all
    // below 0.3, which makes 37.5 in total.
    view->StartCoroutine(ScrollRectExtensions::SmoothScrollRoutine(view, {0, 30}, 0.3f));
    Frame(4);
    EXPECT_EQ(view->RunningCoroutineCount(), 0);
    EXPECT_NEAR(content->AnchoredPosition().y, 37.5f, 1e-4f);
}

TEST_F(ScrollRectExtensionsTest, NoScrollTimeEndsAtOnceWithoutMoving) {
    content->SetAnchoredPosition({4, 4});
    view->StartCoroutine(ScrollRectExtensions::SmoothScrollRoutine(view, {0, 100}, 0));
    // The routine ends within StartCoroutine, before it takes a step, so the content stays at (4,
    // 4).
    EXPECT_EQ(view->RunningCoroutineCount(), 0);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(4, 4));
}

TEST_F(ScrollRectExtensionsTest, ContentDestroyedMidScrollFailsTheRoutine) {
    LogCapture log;
    view->StartCoroutine(ScrollRectExtensions::SmoothScrollRoutine(view, {0, 100}, 1.0f));
    GameObject::Destroy(content->GetGameObject());
    // A scroll of 1 second would still be running after two frames, so a count of zero means that
    // the routine ended through the logged exception.
    Frame(2);
    EXPECT_EQ(view->RunningCoroutineCount(), 0);
    EXPECT_TRUE(log.Contains(LogType::Exception, "NullReferenceException"));
}

}  // namespace
