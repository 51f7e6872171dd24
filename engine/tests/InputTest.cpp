/*
 * Feeds pointer and key events into the static Input state and checks what a frame of the game
 * reads back. Most tests go in the order feed, Step, query: the step turns what was fed into the
 * phases and edge flags of one frame, and a further step without events shows how they age.
 * Because the state is static, it is reset on both sides of a test, so nothing held down in one
 * leaks into the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/input/Input.h"
#include "engine/tests/EngineTestSupport.h"

using namespace Engine;

namespace {

class InputTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        // Reset runs before the base fixture is taken down, the reverse of the order in SetUp.
        Input::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(InputTest, ATouchBeginsMovesStandsStillEndsAndIsGoneAFrameLater) {
    Input::PointerDown(3, {10, 20});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::PointerMove(3, {15, 28});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the way covered since the touch was last seen: (15, 28) less (10, 20).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 8));

    Input::PointerUp(3);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // PointerUp carries no position, so the ended touch keeps the last one it was moved to and
    // stays listed for this one frame.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(15, 28));

    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingerZeroIsTheMouse) {
    Input::PointerMove(0, {5, 6});
    Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A pointer that moves without being pressed only hovers: it sets the mouse position but is
    // not a touch.
    EXPECT_EQ(Input::touchCount(), 0);

    Input::PointerDown(0, {40, 50});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::PointerUp(0);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, KeysReportTheFrameTheyWentDownAndUp) {
    Input::KeyDown(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::KeyUp(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, EventsFedDuringAFrameAreSeenByThatFrame) {
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // No Step follows this event: the queries below see it within the frame that is already
    // running.
    Input::PointerDown(1, {1, 1});
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(InputTest, AskingForATouchOutsideTheFramesTouchesThrows) {
    Input::PointerDown(0, {1, 1});
    Step();
    // One touch is down, so index 0 is the only valid one and 1 is the first past the end.
    EXPECT_THROW(Input::GetTouch(1), ArgumentOutOfRangeException);
    EXPECT_THROW(Input::GetTouch(-1), ArgumentOutOfRangeException);
}

}  // namespace
