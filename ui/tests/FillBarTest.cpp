/*
 * Checks progress bars that are set at once or animated, with and without a count label. A fixture
 * templated on the bar type builds the slider, fill image and glow, and the text fixtures add a
 * label on top of it. Tests set a starting value with UpdateSlider, start an animation or bounce,
 * then step frames of 1/60 s and compare the slider value, colours, sprites, glow and callbacks.
 * Several of them change the bar's tuning between calls, which takes effect from the next update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/kit/fill_bars/ContinuousFillBarUI.h"
#include "ui/kit/fill_bars/TextContinuousFillBarUI.h"

using namespace Engine;

namespace {

// The three colours differ from one another, so a test can tell from the fill alone which state
// the bar is showing.
constexpr Color kDefault{0.2f, 0.4f, 1, 1};
constexpr Color kComplete{0.1f, 0.9f, 0.1f, 1};
constexpr Color kHighlight{1, 1, 1, 1};

/// A colour-swapping bar on a 0..1 slider with a glow, built switched off, tuned, then switched on.
template <class TBar>
class FillBarFixture : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = GameObject::CreateWith<RectTransform>("Bar");
        // The object stays inactive until the parts and tuning are set, so the bar does not start
        // up with a missing slider or fill.
        go->SetActive(false);
        slider = go->AddComponent<Slider>();
        fill = GameObject::CreateWith<RectTransform>("Fill", go->GetTransform())->AddComponent<Image>();
        glow = GameObject::CreateWith<RectTransform>("Glow", go->GetTransform())->AddComponent<Image>();
        bar = go->AddComponent<TBar>();
        bar->SetSlider(slider);
        bar->SetFillRect(fill);
        bar->SetGlow(glow);
        auto& tuning = bar->GetTuning();
        tuning.Type = FillBarType::ColorSwap;
        tuning.defaultColor = kDefault;
        tuning.completeColor = kComplete;
        tuning.highlightColor = kHighlight;
        tuning.progressBarDefault = "BarDefault";
        tuning.progressBarComplete = "BarComplete";
        go->SetActive(true);
    }
    bool GlowShown() const { return glow->GetGameObject()->ActiveSelf(); }
    bool LooksComplete() const { return fill->GetColor() == kComplete; }

    Slider* slider = nullptr;
    Image* fill = nullptr;
    Image* glow = nullptr;
    TBar* bar = nullptr;
};

using FillBarTest = FillBarFixture<ContinuousFillBarUI>;

// The inputs current and goal, with the fill fraction and completion state they must lead to.
struct SetCase {
    float current;
    float goal;
    float shownValue;
    bool complete;
};

class FillBarSetTest : public FillBarTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(FillBarSetTest, SettingAtOnceClampsTheFillAndShowsCompletionOnlyAtTheEnd) {
    const SetCase c = GetParam();
    // The shown value is current divided by goal, held within 0 to 1: 3 of 10 gives 0.3, 1.5 of 1
    // gives 1 and -0.2 of 1 gives 0. At 0.999 the bar must still look unfinished.
    bar->UpdateSlider(c.current, c.goal);
    EXPECT_FLOAT_EQ(slider->Value(), c.shownValue);
    EXPECT_FLOAT_EQ(fill->FillAmount(), c.shownValue);
    EXPECT_EQ(GlowShown(), c.complete);
    EXPECT_EQ(fill->GetColor(), c.complete ? kComplete : kDefault);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, FillBarSetTest,
    ::testing::Values(SetCase{1, 1, 1, true}, SetCase{0.999f, 1, 0.999f, false}, SetCase{1.5f, 1, 1, true},
                      SetCase{-0.2f, 1, 0, false}, SetCase{3, 10, 0.3f, false},
                      // A positive count of a goal of 0 is a full bar; 0 of 0 an empty one.
                      SetCase{2, 0, 1, true}, SetCase{0, 0, 0, false}));

TEST_F(FillBarTest, SpriteSwapUsesTheOverridesFromTheNextChangeAndFixedLooksOnlyMoveTheGlow) {
    bar->GetTuning().Type = FillBarType::SpriteSwap;
    bar->UpdateSlider(0.5f);
    EXPECT_EQ(fill->Sprite(), "BarDefault");
    bar->UpdateSlider(1);
    EXPECT_EQ(fill->Sprite(), "BarComplete");
    bar->OverrideCompleteSprite("GoldBar");
    bar->OverrideDefaultSprite("SilverBar");
    // An override does not repaint the bar; the new sprite appears with the next UpdateSlider,
    // even if the value stays the same.
    EXPECT_EQ(fill->Sprite(), "BarComplete");
    bar->UpdateSlider(1);
    EXPECT_EQ(fill->Sprite(), "GoldBar");
    bar->UpdateSlider(0.2f);
    EXPECT_EQ(fill->Sprite(), "SilverBar");

    // With changeStates off, the sprite and colour stay as they were at either value, but the glow
    // still follows completion.
    bar->GetTuning().changeStates = false;
    fill->SetColor(kHighlight);
    bar->UpdateSlider(1);
    EXPECT_EQ(fill->Sprite(), "SilverBar");
    EXPECT_EQ(fill->GetColor(), kHighlight);
    EXPECT_TRUE(GlowShown());
    bar->UpdateSlider(0.5f);
    EXPECT_FALSE(GlowShown());
}

TEST_F(FillBarTest, AnAnimationTurnsCompleteOnlyInTheFrameItReachesTheEndAndCallsBackAfterTheFinalUpdate) {
    bar->UpdateSlider(0.5f);
    int callbacks = 0;
    bool completeAtCallback = false;
    bar->AnimatedUpdateSlider(1.0f, 0.4f, [&] {
        ++callbacks;
        // Captured inside the callback, because checking after the loop could not show whether the
        // final look was in place before the call.
        completeAtCallback = slider->Value() == 1 && LooksComplete() && GlowShown();
    });
    float previous = slider->Value();
    int framesAtEndBeforeCallback = 0;
    // The fill takes 0.4 s, about 24 frames, so 40 frames leave room to finish; the loop ends as
    // soon as the callback has run.
    for (int frame = 0; frame < 40 && callbacks == 0; ++frame) {
        EXPECT_GE(slider->Value(), previous);
        // The complete colour and a full value must appear in the same frame, neither one ahead of
        // the other.
        EXPECT_EQ(LooksComplete(), slider->Value() >= 1) << "at value " << slider->Value();
        if (slider->Value() >= 1)
            ++framesAtEndBeforeCallback;
        previous = slider->Value();
        Step();
    }
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(completeAtCallback);
    EXPECT_LE(framesAtEndBeforeCallback, 1);
    // More frames after the end must not run the callback again.
    Step(5);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(FillBarTest, AHighlightedAnimationFadesFromTheHighlightAndEndsOnTheStartingDefaultColour) {
    bar->GetTuning().highlightedAnimation = true;
    // The default colour is overridden on purpose with one that differs from the tuned default, so
    // the end of the test shows which of the two the animation settles on.
    bar->OverrideDefaultColor(kComplete);
    bar->UpdateSlider(0);
    bar->AnimatedUpdateSlider(0.5f, 0.2f);
    EXPECT_EQ(fill->GetColor(), kHighlight);
    // The fade lasts 0.2 s or 12 frames, so after 6 the colour is between its two ends; 10 more
    // frames take it past the finish.
    Step(6);
    EXPECT_NE(fill->GetColor(), kHighlight);
    EXPECT_NE(fill->GetColor(), kDefault);
    Step(10);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    EXPECT_EQ(fill->GetColor(), kDefault);
    // The override is gone after the animation: the bar reports the tuned default again.
    EXPECT_EQ(bar->DefaultColor(), kDefault);
}

TEST_F(FillBarTest, OnlyAnUnscaledBarFillsWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    bar->UpdateSlider(0);
    bar->AnimatedUpdateSlider(1.0f, 0.1f);
    // A fill of 0.1 s needs about 6 frames, so 30 are plenty; the bar stays at 0 because scaled
    // time stands still.
    Step(30);
    EXPECT_FLOAT_EQ(slider->Value(), 0);

    bar->GetTuning().useUnscaledTime = true;
    bar->AnimatedUpdateSlider(1.0f, 0.1f);
    Step(30);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
}

TEST_F(FillBarTest, ABounceStopsARunningFillWhereItIsSwellsInRealTimeAndSettlesBack) {
    bar->UpdateSlider(0);
    bool calledBack = false;
    bar->AnimatedUpdateSlider(1.0f, 1.0f, [&] { calledBack = true; });
    // Six frames are a tenth of the one second fill, so the bar is caught early on its way.
    Step(6);
    const float stoppedAt = slider->Value();
    EXPECT_GT(stoppedAt, 0);
    EXPECT_LT(stoppedAt, 0.5f);

    // Game time is stopped before the bounce, so any swelling seen below must come from unscaled
    // time.
    Time::SetTimeScale(0);
    bar->BounceSlider(0.5f);
    Vector3 peak{1, 1, 1};
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const Vector3 scale = bar->GetTransform()->LocalScale();
        // The peak is the frame with the greatest height, and the width is taken from that same
        // frame. The 60 frames cover the 0.5 s bounce twice over, so the scale is back at 1 when
        // the loop ends.
        if (scale.y > peak.y)
            peak = scale;
    }
    EXPECT_NEAR(peak.x, 1.1f, 0.01f);
    EXPECT_NEAR(peak.y, 1.4f, 0.01f);
    EXPECT_EQ(bar->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(slider->Value(), stoppedAt);
    // A fill cut short by the bounce does not report completion.
    EXPECT_FALSE(calledBack);
}

using TextFillBarTest = FillBarFixture<TextContinuousFillBarUI>;

class TextFillBarFixture : public TextFillBarTest {
protected:
    // The base SetUp must run first, since the label is made a child of the bar it creates.
    void SetUp() override {
        TextFillBarTest::SetUp();
        label = GameObject::CreateWith<RectTransform>("Count", bar->GetTransform())->AddComponent<Text>();
        bar->SetProgressText(label);
    }
    Text* label = nullptr;
};

struct CountCase {
    float current;
    float goal;
    std::string text;
};

class TextFillBarCountTest : public TextFillBarFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TextFillBarCountTest, SettingWritesTheRoundedCountOverTheGoal) {
    bar->UpdateSlider(GetParam().current, GetParam().goal);
    EXPECT_EQ(label->GetText(), GetParam().text);
}

// Halves round to the even neighbour, so 4.5 shows 4 and 5.5 shows 6, while 4.6 rounds up to 5.
// The goal is written without rounding, as in 3/2.5.
INSTANTIATE_TEST_SUITE_P(Counts, TextFillBarCountTest,
                         ::testing::Values(CountCase{3, 10, "3/10"}, CountCase{4.5f, 10, "4/10"},
                                           CountCase{5.5f, 10, "6/10"}, CountCase{4.6f, 10, "5/10"},
                                           CountCase{3, 2.5f, "3/2.5"}));

TEST_F(TextFillBarFixture, ACountFromFourToFiveSwitchesOncePastTheMiddleAndEndsOnTheGivenValues) {
    bar->UpdateSlider(4, 10);
    // Counts from 4 to 5 of 10 in 0.25 s, about 15 frames; the loop below runs for 30.
    bar->AnimatedUpdateSlider(4, 5, 10, 0.25f);
    std::vector<std::string> shown{label->GetText()};
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Text is stored just when it changes, so a label that flickered back to 4/10 would add
        // extra entries and fail the comparison.
        if (shown.back() != label->GetText())
            shown.push_back(label->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4/10", "5/10"}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
}

TEST_F(TextFillBarFixture, TheThreeArgumentFormSetsTheCountWithoutCountingAndStatesSwapTheFontMaterial) {
    bar->SetFontMaterials("CountPlain", "CountGlow");
    // The label must read 7/7 before a frame has passed, with no counting up. The full bar then
    // switches to the second font material, and dropping to 2 of 7 switches back to the first.
    bar->AnimatedUpdateSlider(7, 7, 3.0f);
    EXPECT_EQ(label->GetText(), "7/7");
    Step();
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    EXPECT_EQ(label->FontMaterial(), "CountGlow");
    bar->UpdateSlider(2, 7);
    EXPECT_EQ(label->FontMaterial(), "CountPlain");
    EXPECT_EQ(label->GetText(), "2/7");
}

}  // namespace
