/*
 * Drives a heart meter frame by frame on a bare canvas and checks what a player would see: fill,
 * colour, blink, glow and transparency. The fixture gives the meter its thresholds first, because
 * SetHeartFill reads a ratio against them. Some tests set a ratio and look at once. Others start
 * PlayIncreaseAnimation, which runs over many frames as a wait, a sweep and, above the overflow
 * threshold, a jump, and then interrupt it by dimming, resetting, hiding or a second increase.
 * Times are checked by counting steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/ColorUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "floor/groups/HeartCooldownUI.h"
#include "floor/groups/HeartCooldownUIGlow.h"
#include "floor/tests/FloorTestSupport.h"
#include "foundation/core/Exceptions.h"

namespace {

using Engine::Color;

// Length of one Step, used to turn counted frames into seconds: 36 frames are 0.6 s.
constexpr float kFrame = 1.0f / 60;

class HeartCooldownUITest : public EngineTesting::EngineTest {
protected:
    // The base SetUp must run before scene objects are made. The heart hangs under the canvas
    // object, and the fixture keeps only a plain pointer to it and frees nothing itself.
    void SetUp() override {
        EngineTest::SetUp();
        auto* root = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        heart = HeartCooldownUI::Create(root->GetTransform());
        // Thresholds 1.0, 0.6, 0.3 and 0.0 with a surplus of 0.5.
        heart->UpdateThresholds(settings);
    }
    Engine::Image* Heart() const { return heart->Heart(); }
    // A stopped animation does not count as blinking, even if its current clip is still
    // BLINK_ANIM.
    bool Blinking() const {
        return heart->Animations()->IsPlaying() &&
               heart->Animations()->CurrentClip() == HeartCooldownUI::BLINK_ANIM;
    }
    // Needs both the glow image and the shining effect. A false result therefore proves only that
    // one of them is off, not both.
    bool Glowing() const {
        return heart->Glow()->GlowImage()->Enabled() && heart->BlueHeartShiningEffect()->ActiveSelf();
    }
    float Alpha() const { return heart->CanvasGroup()->Alpha(); }
    Color KeyColor(int key) const { return heart->Gradient().ColorKeys().at(key).color; }

    FloorTesting::TestFastServiceSettings settings;
    HeartCooldownUI* heart = nullptr;
};

// Compares each channel with a small tolerance, because blended colours carry rounding that an
// exact comparison would reject.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// The middle gradient keys sit at the low threshold (0.3) and at the second one (0.6), so changing
// the thresholds moves the colours with them.
TEST_F(HeartCooldownUITest, TheThresholdsPlaceTheGradientsMiddleKeys) {
    EXPECT_FLOAT_EQ(heart->OverflowThreshold(), 1.0f);
    EXPECT_FLOAT_EQ(heart->LowThreshold(), 0.3f);
    EXPECT_FLOAT_EQ(heart->MaximumSurplus(), 0.5f);
    EXPECT_FLOAT_EQ(heart->Gradient().ColorKeys().at(1).time, 0.3f);
    EXPECT_FLOAT_EQ(heart->Gradient().ColorKeys().at(2).time, 0.6f);
}

TEST_F(HeartCooldownUITest, ARatioIsShownAsFillColourBlinkAndGlow) {
    struct Case {
        float ratio;
        float fill;
        bool blinks;
        bool glows;
    };
    const std::vector<Case> cases{
        {0.2f, 0.2f, true, false},  {0.5f, 0.5f, false, false}, {1.0f, 1.0f, false, false},
        {1.25f, 0.5f, false, true}, {0.0f, 0.0f, false, false}, {1.2f, 0.4f, false, true},
    };
    // All cases run on the same heart, so each also checks that the previous state is undone: 0.5
    // has to stop the blink of 0.2, and 0.0 the glow of 1.25.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        heart->SetHeartFill(c.ratio);
        EXPECT_FLOAT_EQ(heart->HeartFill(), c.ratio);
        EXPECT_NEAR(Heart()->FillAmount(), c.fill, 1e-5f);
        EXPECT_EQ(Blinking(), c.blinks);
        EXPECT_EQ(Glowing(), c.glows);
        if (c.glows) {
            // Exact equality works here because an overflowing heart shows the flat overflow
            // colour, not a blend.
            EXPECT_EQ(Heart()->GetColor(), heart->OverflowColor());
        }
    }
}

TEST_F(HeartCooldownUITest, TheHeartsColourFollowsTheGradientBetweenItsThresholdKeys) {
    heart->SetHeartFill(0.5f);
    // Two thirds of the way from the key at 0.3 to the key at 0.6.
    ExpectColor(Heart()->GetColor(), Color::Lerp(KeyColor(1), KeyColor(2), 2.0f / 3));
    heart->SetHeartFill(0.2f);
    ExpectColor(Heart()->GetColor(), Color::Lerp(KeyColor(0), KeyColor(1), 0.2f / 0.3f));
    heart->SetHeartFill(0.3f);
    ExpectColor(Heart()->GetColor(), KeyColor(1));
}

// The blink survives a rise within the low band (0.1 to 0.15) and ends once the ratio passes 0.3.
// The last check wants no clip playing at all, which is stricter than not blinking.
TEST_F(HeartCooldownUITest, ALowRatioThatRisesStopsTheBlink) {
    heart->SetHeartFill(0.1f);
    ASSERT_TRUE(Blinking());
    Step(10);
    heart->SetHeartFill(0.15f);
    EXPECT_TRUE(Blinking());
    heart->SetHeartFill(0.45f);
    EXPECT_FALSE(heart->Animations()->IsPlaying());
}

// Only four thresholds are accepted; lists of none, three and five throw. The surplus of 2 passed
// along must not stick either, so the count has to be checked before anything is stored.
TEST_F(HeartCooldownUITest, AnyOtherNumberOfThresholdsIsRefusedAndTheOldOnesStay) {
    for (const std::vector<float>& thresholds : {std::vector<float>{}, std::vector<float>{0.9f, 0.5f, 0.2f},
                                                 std::vector<float>{1, 0.6f, 0.3f, 0, 0}}) {
        try {
            heart->UpdateThresholds(thresholds, 2);
            ADD_FAILURE() << "accepted " << thresholds.size() << " thresholds";
        } catch (const Quorvane::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Invalid number of thresholds: " + std::to_string(thresholds.size()));
        }
        EXPECT_FLOAT_EQ(heart->OverflowThreshold(), 1.0f);
        EXPECT_FLOAT_EQ(heart->LowThreshold(), 0.3f);
        EXPECT_FLOAT_EQ(heart->MaximumSurplus(), 0.5f);
        EXPECT_FLOAT_EQ(heart->Gradient().ColorKeys().at(1).time, 0.3f);
    }
}

// Dimming sets alpha to 0.4, and time alone does not lift it. A ratio in the low band (0.2) leaves
// the meter dim; 0.7 restores full alpha and clears Stopped.
TEST_F(HeartCooldownUITest, ADimmedMeterStaysDimUntilARatioOutsideTheLowBand) {
    heart->SetHeartFill(0.8f);
    heart->SetCanvasGroupStopped();
    EXPECT_FLOAT_EQ(Alpha(), 0.4f);
    Step(30);
    EXPECT_FLOAT_EQ(Alpha(), 0.4f);
    heart->SetHeartFill(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 0.4f);
    heart->SetHeartFill(0.7f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(heart->Stopped());
}

TEST_F(HeartCooldownUITest, AnIncreaseWaitsSweepsInsideTheOrdinaryBandThenJumpsToTheSurplus) {
    heart->SetHeartFill(0.4f);
    heart->PlayIncreaseAnimation(1.2f);
    ASSERT_TRUE(heart->IsIncreasingAnimation());
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);

    // The 0.6 s wait: nothing moves.
    int frames = 0;
    // The frame limit turns a sweep that never starts into a failed check below instead of an
    // endless loop.
    while (heart->HeartFill() == 0.4f && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 0.6f, 1.5f * kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    // The sweep at 2 per second, capped 0.1 below the overflow threshold.
    std::vector<float> sweep{heart->HeartFill()};
    float blankPeak = 0;
    // Each pass records the ratio after one step, until the jump carries it to 1.0 or more. The
    // blank's alpha is read before the step, so its peak belongs to the sweep and not to the jump,
    // which clears it.
    while (heart->HeartFill() < 1.0f && sweep.size() < 100) {
        blankPeak = std::max(blankPeak, heart->Blank()->GetColor().a);
        Step();
        sweep.push_back(heart->HeartFill());
    }
    // The last entry is the jump's 1.2, not part of the sweep.
    sweep.pop_back();
    const float last = sweep.back();
    EXPECT_GE(last, 0.9f - 1e-4f);
    EXPECT_LT(last, 0.9f + 2 * kFrame);
    // From 0.4 to 0.9 at 2 per second takes 0.25 s, or 15 frames of about 0.033 each. The last
    // step may pass 0.9 by less than one such step.
    EXPECT_NEAR(sweep.size() * kFrame, 0.25f, 1.5f * kFrame);
    for (std::size_t i = 1; i < sweep.size(); ++i)
        EXPECT_NEAR(sweep[i] - sweep[i - 1], 2 * kFrame, 1e-4f);
    EXPECT_GT(blankPeak, 0.9f);

    // The jump: a heart filled to 0.4 in the overflow colour, the blank gone, the stars playing.
    EXPECT_FLOAT_EQ(heart->HeartFill(), 1.2f);
    EXPECT_NEAR(Heart()->FillAmount(), 0.4f, 1e-5f);
    EXPECT_EQ(Heart()->GetColor(), heart->OverflowColor());
    EXPECT_FLOAT_EQ(heart->Blank()->GetColor().a, 0.0f);
    EXPECT_EQ(heart->Animations()->CurrentClip(), HeartCooldownUI::STARS_ANIM);
    ASSERT_TRUE(heart->IsIncreasingAnimation());
    int rest = 0;
    bool restored = false;
    // The restore clip is looked for while the increase still runs, since the flag drops only
    // after the closing animation.
    while (heart->IsIncreasingAnimation() && rest < 200) {
        restored = restored || heart->Animations()->CurrentClip() == HeartCooldownUI::RESTORE_ANIM;
        Step();
        ++rest;
    }
    EXPECT_TRUE(restored);
    EXPECT_FALSE(heart->IsIncreasingAnimation());
}

// After 36 frames the 0.6 s wait is just ending. The second call neither restarts the increase nor
// replaces its target, so the ratio settles at 0.5, not 0.8.
TEST_F(HeartCooldownUITest, ASecondIncreaseWhileOneRunsIsIgnored) {
    heart->SetHeartFill(0.2f);
    heart->PlayIncreaseAnimation(0.5f);
    Step(36);
    heart->PlayIncreaseAnimation(0.8f);
    Step(120);
    EXPECT_FALSE(heart->IsIncreasingAnimation());
    EXPECT_FLOAT_EQ(heart->HeartFill(), 0.5f);
}

// While an increase runs, its own alpha of 0.5 wins. The request to dim is remembered and takes
// effect at the end.
TEST_F(HeartCooldownUITest, AMeterDimmedDuringTheSweepIsDimAgainAfterIt) {
    heart->SetHeartFill(0.5f);
    heart->PlayIncreaseAnimation(0.7f);
    heart->SetCanvasGroupStopped();
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    Step(200);
    ASSERT_FALSE(heart->IsIncreasingAnimation());
    EXPECT_FLOAT_EQ(Alpha(), 0.4f);
}

TEST_F(HeartCooldownUITest, ResetCoroutineStopsTheSweepWhereItIs) {
    heart->SetHeartFill(0.2f);
    heart->PlayIncreaseAnimation(0.8f);
    Step(40);
    const float reached = heart->HeartFill();
    heart->ResetCoroutine();
    EXPECT_FALSE(heart->IsIncreasingAnimation());
    Step(60);
    EXPECT_FLOAT_EQ(heart->HeartFill(), reached);
    EXPECT_LT(reached, 0.8f);
}

// Deactivating the object ends the sweep midway. The running flag must not stay set, or later
// increases would be ignored and dimming put off for good.
TEST_F(HeartCooldownUITest, ASweepCutShortByHidingTheMeterNeitherBlocksTheNextNorTheDimming) {
    heart->SetHeartFill(0.2f);
    heart->PlayIncreaseAnimation(0.8f);
    Step(40);
    heart->GetGameObject()->SetActive(false);
    heart->GetGameObject()->SetActive(true);
    EXPECT_FALSE(heart->IsIncreasingAnimation());
    heart->SetCanvasGroupStopped();
    EXPECT_FLOAT_EQ(Alpha(), 0.4f);
    heart->SetHeartFill(0.1f);
    heart->PlayIncreaseAnimation(0.5f);
    Step(120);
    EXPECT_FLOAT_EQ(heart->HeartFill(), 0.5f);
    EXPECT_FALSE(heart->IsIncreasingAnimation());
}

// The circle takes the whole colour, while the glow image takes only red, green and blue and keeps
// the alpha read before the first change. ResetColor brings back the circle's starting colour.
TEST_F(HeartCooldownUITest, TheGlowTakesAGroupsColourAtItsOwnTransparency) {
    HeartCooldownUIGlow* glow = heart->Glow();
    const Color circle = glow->Circle()->GetColor();
    const float glowAlpha = glow->GlowImage()->GetColor().a;
    struct Case {
        MatchColor color;
        const char* hex;
    };
    for (const Case& c : {Case{MatchColor::Neutral, "#FFFFFF"}, Case{MatchColor::Red, "#FF8FA2"},
                          Case{MatchColor::Green, "#5AFF60"}, Case{MatchColor::Blue, "#2EFFFC"},
                          Case{MatchColor::Yellow, "#FFC339"}}) {
        SCOPED_TRACE(c.hex);
        Color expected;
        ASSERT_TRUE(Engine::ColorUtility::TryParseHtmlString(c.hex, expected));
        glow->SetColor(c.color);
        EXPECT_EQ(glow->Circle()->GetColor(), expected);
        EXPECT_EQ(glow->GlowImage()->GetColor(), (Color{expected.r, expected.g, expected.b, glowAlpha}));
    }
    glow->ResetColor();
    EXPECT_EQ(glow->Circle()->GetColor(), circle);
}

}  // namespace
