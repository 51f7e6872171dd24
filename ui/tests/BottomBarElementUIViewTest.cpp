/*
 * Tests the real element view made from its template: icon, locked look, padlock, overlay, click
 * and the notification bounce. Where the bounce is concerned, the tests step frame by frame and
 * measure how far the icon stands above its resting height. That height is captured once in the
 * set-up, after Initialize and before a bounce starts, so later measurements are relative to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/bottom_bar/BottomBarElementUIView.h"
#include "ui/bottom_bar/BottomBarElementUIViewFactory.h"
#include "ui/bottom_bar/BottomBarSettings.h"
#include "ui/bottom_bar/BottomBarTemplates.h"
#include "ui/tests/UIKitTestSupport.h"

namespace {

using Engine::Color;

/// One element view made from its template, with handles on its graphics.
class BottomBarElementUIViewTest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The factory call below builds from this template, so the registration has to come first.
        BottomBarTemplates::Register();
        view = dynamic_cast<BottomBarElementUIView*>(
            BottomBarElementUIViewFactory::Create(canvasObject->GetTransform()));
        // Stops the set-up here if creation failed, since the lines below dereference the view.
        ASSERT_NE(view, nullptr);
        icon = Part("ElementIcon");
        padlock = Part("Padlock");
        button = view->GetComponent<ButtonBehaviourUI>();
        view->Initialize();
        // Captured before a notification starts; taken during a bounce, it would shift the zero
        // point of Lift.
        restY = icon->GetTransform()->LocalPosition().y;
    }
    void TearDown() override {
        Engine::Resources::ClearPrefabs();
        UIKitTest::TearDown();
    }
    // The name has to match a child of the view, because the result of the search is used without
    // a check.
    Engine::Image* Part(const char* name) const {
        return view->GetTransform()->Find(name)->GetGameObject()->GetComponent<Engine::Image>();
    }
    // Height above rest in local units: 0 in place, and at most the bounce's vertical offset.
    float Lift() const { return icon->GetTransform()->LocalPosition().y - restY; }

    BottomBarElementUIView* view = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Image* padlock = nullptr;
    ButtonBehaviourUI* button = nullptr;
    float restY = 0;
};

TEST_F(BottomBarElementUIViewTest, EachTypeShowsItsIconAndAnUnknownValueKeepsTheCurrentOne) {
    view->SetElementType(BottomBarElementType::Bestiary);
    EXPECT_EQ(icon->Sprite(), "BottomBarBestiaryIcon");
    view->SetElementType(BottomBarElementType::Quests);
    EXPECT_EQ(icon->Sprite(), "BottomBarQuestsIcon");
    // A value with no icon assigned to it: the Quests icon set just before has to remain.
    view->SetElementType(static_cast<BottomBarElementType>(7));
    EXPECT_EQ(icon->Sprite(), "BottomBarQuestsIcon");
}

TEST_F(BottomBarElementUIViewTest, ANotInteractableButtonTakesTheLockedLookAndGetsItsCapturedColoursBack) {
    // Remembered from the view itself, so the test does not depend on which colour the template
    // gives the icon.
    const Color iconDefault = icon->GetColor();

    view->SetButtonInteractable(false);
    EXPECT_FALSE(button->Interactable());
    EXPECT_NE(icon->GetColor(), iconDefault);

    view->SetButtonInteractable(true);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(icon->GetColor(), iconDefault);
}

TEST_F(BottomBarElementUIViewTest, ThePadlockAndTheOverlayShowExactlyWhenAsked) {
    view->SetButtonLocked(true);
    EXPECT_TRUE(padlock->GetGameObject()->ActiveSelf());
    view->SetButtonLocked(false);
    EXPECT_FALSE(padlock->GetGameObject()->ActiveSelf());
    view->SetOverlayActive(true);
    EXPECT_TRUE(Part("Overlay")->GetGameObject()->ActiveSelf());
}

TEST_F(BottomBarElementUIViewTest, AClickOnItsButtonIsRaisedAsTheViewsClick) {
    int clicks = 0;
    view->OnClick().Add([&] { ++clicks; });
    button->Press();
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(BottomBarElementUIViewTest, TheNotificationBouncesInUnscaledTimeThenRestsAndBouncesAgain) {
    Step();
    const Color base = icon->GetColor();
    Engine::Time::SetTimeScale(0);  // the bounce runs on while the game is paused
    view->SetBottomBarNotificationActive(true);
    // The colour changes as soon as the notification is switched on, before another frame runs.
    EXPECT_NE(icon->GetColor(), base);

    // One bounce lasts a second: the icon stays between rest and the top and does rise.
    float highest = 0;
    // Stops just short of the 60 frames that a one-second bounce takes, so the snap back at its
    // end is not measured here.
    for (int frame = 0; frame < 58; ++frame) {
        Step();
        EXPECT_GE(Lift(), 0.0f);
        EXPECT_LE(Lift(), BottomBarSettings::VERTICAL_OFFSET);
        highest = std::max(highest, Lift());
    }
    // A lift that stayed at zero would pass both bounds in the loop, so the icon must also rise
    // past half of the full offset.
    EXPECT_GT(highest, 0.5f * BottomBarSettings::VERTICAL_OFFSET);

    // Then it snaps back and rests for a second.
    Step(3);
    // With 58 and 3 frames gone, 55 more end at frame 116, just inside a rest that runs to about
    // frame 120. The 10 steps after the loop lead to frame 126, well into the second bounce.
    for (int frame = 0; frame < 55; ++frame) {
        EXPECT_EQ(Lift(), 0.0f) << "rest frame " << frame;
        Step();
    }
    // And bounces again.
    Step(10);
    EXPECT_GT(Lift(), 0.0f);

    view->SetBottomBarNotificationActive(false);
    // Switching off puts the icon back at once, without finishing the bounce; the later steps show
    // that it does not start again.
    EXPECT_EQ(Lift(), 0.0f);
    EXPECT_EQ(icon->GetColor(), Color::White());
    Step(5);
    EXPECT_EQ(Lift(), 0.0f);
}

TEST_F(BottomBarElementUIViewTest, TheBounceStopsWhenTheViewIsSwitchedOff) {
    view->SetBottomBarNotificationActive(true);
    Step(10);
    view->GetGameObject()->SetActive(false);
    view->GetGameObject()->SetActive(true);
    // Read after the view is back on. The test compares against this value, not zero, as it is
    // about the movement not resuming.
    const float lift = Lift();
    Step(10);
    EXPECT_EQ(Lift(), lift);
    EXPECT_FALSE(view->IsBouncing());
}

TEST_F(BottomBarElementUIViewTest, NoBounceStartsOnANotInteractableOrHiddenButton) {
    view->SetButtonInteractable(false);
    view->SetBottomBarNotificationActive(true);
    EXPECT_FALSE(view->IsBouncing());

    // Made interactable again, so that the inactive object is the one reason left for not
    // bouncing.
    view->SetButtonInteractable(true);
    view->GetGameObject()->SetActive(false);
    view->SetBottomBarNotificationActive(true);
    EXPECT_FALSE(view->IsBouncing());
}

}  // namespace
