/*
 * Tests when a button's delayed click arrives for each kind of feedback, and what the button does
 * when switched off. Taps are scripted for a given frame, and the fixture records the frame number
 * of each delayed click, so timing can be compared exactly. Sound goes to a counting fake in the
 * session services, while the visual effect is a real pooled element made from a small template.
 * The last tests use the feedback object and the effect factory directly.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/controls/ButtonClickFeedback.h"
#include "ui/controls/ButtonClickVisualEffect.h"
#include "ui/controls/ButtonClickVisualEffectFactory.h"
#include "ui/tests/SessionFakes.h"
#include "ui/tests/UIKitTestSupport.h"

using namespace Engine;

namespace {

class ButtonBehaviourUITest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The services hold a pointer to the fake, so the tests can change its answer and read its
        // counter later.
        services.sound = &sound;
        UISessionServices::SetCurrent(&services);
        // The click effect plays a clip of half a second.
        Resources::RegisterPrefab(ButtonClickVisualEffectFactory::TEMPLATE_NAME, [](Transform* parent) {
            auto* go = GameObject::Create("ButtonClickVisualEffect", parent);
            // Inactive while the clip and the effect component are added, so the effect does not
            // start on a half-built object.
            go->SetActive(false);
            go->AddComponent<Animation>()->AddClip({"Click", 0.5f, false, {}});
            go->AddComponent<ButtonClickVisualEffect>();
            return go;
        });
        button = ImageAt("Play", {270, 480}, {160, 80})->GetGameObject()->AddComponent<ButtonBehaviourUI>();
        // Stores the frame rather than a plain count: the size tells how often it clicked, the
        // value tells when.
        button->OnDelayedClick().Add([this] { delayedClicks.push_back(Time::frameCount()); });
    }
    void TearDown() override {
        Resources::ClearPrefabs();
        UIKitTest::TearDown();
    }
    // Builds a script with one tap. The target is the name given to the button's object in the
    // set-up, so the two must match.
    void TapAtFrame(int frame) {
        Script(R"([{"type":"tap","frame":)" + std::to_string(frame) + R"(,"target":"Play"}])");
    }

    UIKitTesting::CountingClickSound sound;
    UIKitTesting::FakeSessionServices services;
    ButtonBehaviourUI* button = nullptr;
    std::vector<int> delayedClicks;
};

TEST_F(ButtonBehaviourUITest, AVisualButtonClicksOnlyAfterItsEffectHasPlayed) {
    button->SetFeedbackOptions(ButtonFeedbackOptions::Visual);
    TapAtFrame(2);
    StepTo(3);  // released in frame 3
    EXPECT_TRUE(delayedClicks.empty());
    // The click is due around frame 33, so frame 40 leaves room for the tolerance of two frames
    // checked below.
    StepTo(40);
    ASSERT_EQ(delayedClicks.size(), 1u);
    // Half a second of effect is 30 frames after the click.
    EXPECT_NEAR(delayedClicks[0], 3 + 30, 2);
    EXPECT_EQ(sound.clicks, 0);
    // The effect went back to its pool a frame after it was hidden.
    Step(2);
    auto* pool = ObjectPoolManager::Instance()->GetPool(ButtonClickVisualEffectFactory::POOL_NAME);
    // One idle element means the effect was returned for reuse and not destroyed.
    EXPECT_EQ(pool->IdleCount(), 1u);
}

TEST_F(ButtonBehaviourUITest, ASoundButtonClicksInTheFrameOfTheTapAfterTheSound) {
    TapAtFrame(2);
    StepTo(3);
    // No feedback options are set here, so this is also what a button does by default: sound, and
    // the click in the frame of release.
    EXPECT_EQ(delayedClicks, std::vector<int>{3});
    EXPECT_EQ(sound.clicks, 1);
}

TEST_F(ButtonBehaviourUITest, AnAllButtonPlaysBothAndWaitsForTheEffect) {
    button->SetFeedbackOptions(ButtonFeedbackOptions::All);
    TapAtFrame(2);
    StepTo(3);
    EXPECT_EQ(sound.clicks, 1);
    // The sound has already played, but the click is still held back by the effect.
    EXPECT_TRUE(delayedClicks.empty());
    StepTo(40);
    EXPECT_EQ(delayedClicks.size(), 1u);
}

TEST_F(ButtonBehaviourUITest, AnAllButtonWhoseSoundDidNotPlaySkipsTheEffect) {
    // The fake now reports that it did not play. The click then comes in frame 3 instead of about
    // 30 frames later.
    sound.played = false;
    button->SetFeedbackOptions(ButtonFeedbackOptions::All);
    TapAtFrame(2);
    StepTo(3);
    EXPECT_EQ(delayedClicks, std::vector<int>{3});
}

TEST_F(ButtonBehaviourUITest, ANoneButtonClicksWithoutFeedback) {
    button->SetFeedbackOptions(ButtonFeedbackOptions::None);
    TapAtFrame(2);
    StepTo(3);
    EXPECT_EQ(delayedClicks, std::vector<int>{3});
    EXPECT_EQ(sound.clicks, 0);
}

TEST_F(ButtonBehaviourUITest, AButtonOnAnInactiveObjectClicksAtOnceWithoutFeedback) {
    button->SetFeedbackOptions(ButtonFeedbackOptions::Visual);
    button->GetGameObject()->SetActive(false);
    // Called directly rather than by a tap, and no frame is stepped afterwards: the click has to
    // be raised within this call.
    button->DelayedClick();
    EXPECT_EQ(delayedClicks.size(), 1u);
    EXPECT_EQ(sound.clicks, 0);
}

TEST_F(ButtonBehaviourUITest, ANonInteractableButtonDoesNotClick) {
    // The tap is still scripted and stepped past, so an empty list shows that the button ignored
    // it.
    button->SetInteractable(false);
    TapAtFrame(2);
    StepTo(5);
    EXPECT_TRUE(delayedClicks.empty());
}

TEST_F(ButtonBehaviourUITest, SwitchingItOffDimsItsGroupsAndShowsTheOverlay) {
    auto* label = Rect("Label", {270, 480}, {10, 10}, button->GetTransform());
    auto* labelGroup = label->GetGameObject()->AddComponent<CanvasGroup>();
    auto* hidden = Rect("Hidden", {270, 480}, {10, 10}, button->GetTransform());
    auto* hiddenGroup = hidden->GetGameObject()->AddComponent<CanvasGroup>();
    // An inactive child is included on purpose: its group has to be dimmed too, or it would look
    // wrong when shown later.
    hidden->GetGameObject()->SetActive(false);
    auto* overlay = Rect("Overlay", {270, 480}, {10, 10}, button->GetTransform())->GetGameObject();
    button->SetNotInteractableOverlay(overlay);
    // A public flag, not a method: it decides whether switching the button off also changes the
    // alpha of the groups.
    button->SetAlpha = true;

    button->SetInteractable(false);
    EXPECT_FLOAT_EQ(labelGroup->Alpha(), 0.66f);
    EXPECT_FLOAT_EQ(hiddenGroup->Alpha(), 0.66f);
    EXPECT_TRUE(overlay->ActiveSelf());
    button->SetInteractable(true);
    // Switching on restores full alpha, so the next part starts from 1 and can show that nothing
    // is dimmed.
    EXPECT_FLOAT_EQ(labelGroup->Alpha(), 1);
    EXPECT_FALSE(overlay->ActiveSelf());

    button->SetAlpha = false;
    button->SetInteractable(false);
    // The button is off again, but with the flag cleared the group keeps its alpha of 1.
    EXPECT_FLOAT_EQ(labelGroup->Alpha(), 1);
}

TEST_F(ButtonBehaviourUITest, AFeedbackWithItsOwnSoundUsesIt) {
    UIKitTesting::CountingClickSound own;
    ButtonClickFeedback feedback(&own, nullptr);
    auto routine = feedback.PlayButtonClick(button, ButtonFeedbackOptions::Sound);
    // Runs the routine to its end by hand, without stepping frames.
    while (routine.MoveNext()) {
    }
    EXPECT_EQ(own.clicks, 1);
    // The session's sound stays unused, so the sound given to the feedback replaces it and does
    // not play on top of it.
    EXPECT_EQ(sound.clicks, 0);
}

TEST_F(ButtonBehaviourUITest, AMissingEffectTemplateIsAnInvalidOperation) {
    // Removes the template that the set-up registered, so the factory has nothing to build an
    // effect from.
    Resources::ClearPrefabs();
    EXPECT_THROW(ButtonClickVisualEffectFactory::Instance().GetElement(), InvalidOperationException);
}

}  // namespace
