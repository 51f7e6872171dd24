#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "floor/tests/FloorSounds.h"
#include "foundation/data/ILocalizationProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "world/companion/CompanionController.h"
#include "world/companion/CompanionModel.h"
#include "world/companion/CompanionView.h"

namespace {

// The fields are public so that a test can shorten the delay before it creates the model. The
// defaults give a first letter after 500 ms and then one every 1000 / 20 = 50 ms.
class NarratorSettings final : public ICompanionSettings {
public:
    float InitialDelay() const override { return initialDelay; }
    float TypeSpeed() const override { return typeSpeed; }
    float initialDelay = 0.5f;
    float typeSpeed = 20;
};

class Translations final : public Quorvane::ILocalizationProvider {
public:
    std::string GetTranslation(const std::string& term, bool, int, bool, bool, const Engine::GameObject*,
                               const std::string&) const override {
        // Knows a single term and returns any other unchanged.
        return term == "Main/hello" ? "Hello" : term;
    }
};

class CompanionTest : public ::testing::Test {
protected:
    class Host : public CoroutineRunnerBehaviour {};

    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        // The controller refers to the model, so it goes first. Both go before the reset, while
        // the host they were created with is still there.
        controller.reset();
        model.reset();
        Engine::Runtime::Reset();
    }
    // Replaces the model and records each change of the visible count as a pair of time and
    // letters.
    CompanionModel& Make() {
        model = std::make_unique<CompanionModel>(settings, sounds, host, translations);
        model->OnMaxVisibleCharactersChanged().Add([this](int n) {
            // Adding 0.5 rounds to the nearest millisecond, so float error in the clock does not
            // shift a recorded time by one.
            shown.emplace_back(static_cast<int>(Engine::Time::time() * 1000 + 0.5f) - start, n);
        });
        return *model;
    }
    void Show(const std::string& text) {
        // The list and the start time are reset before the call, because the first entry, {0, 0},
        // is already raised while the line is being shown.
        shown.clear();
        start = static_cast<int>(Engine::Time::time() * 1000 + 0.5f);
        model->Show(text);
    }
    static void Seconds(double seconds) {
        // Sixty steps make a second, and the 0.5 rounds the count: 0.55 s gives 33 steps. At that
        // rate a letter's 50 ms is three steps.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            Engine::Runtime::Step();
    }

    // Created as a component of an engine object, so the fixture holds a plain pointer and does
    // not delete it.
    Host* host = nullptr;
    NarratorSettings settings;
    FloorTesting::FloorSounds sounds;
    Translations translations;
    // Declared after the settings, sounds and translations it is given, so it is also destroyed
    // before them.
    std::unique_ptr<CompanionModel> model;
    std::unique_ptr<CompanionController> controller;
    // (milliseconds since the line started, visible letters)
    std::vector<std::pair<int, int>> shown;
    int start = 0;
};

TEST_F(CompanionTest, TypesALetterPerWaitAfterTheInitialDelayWithoutCountingTags) {
    Make();
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> shown;
    };
    const Case cases[] = {
        {"Hello", {{0, 0}, {500, 1}, {550, 2}, {600, 3}, {650, 4}, {700, 5}}},
        // Three visible letters; the last step shows the whole text, tags included.
        {"<b>ab</b>c", {{0, 0}, {500, 1}, {550, 2}, {600, 10}}},
        {"x", {{0, 0}, {500, 1}}},
    };
    // One model serves all cases. A second is enough for the longest line, which ends at 700 ms,
    // so the next case begins with typing finished.
    for (const Case& c : cases) {
        Show(c.text);
        Seconds(1);
        EXPECT_EQ(shown, c.shown) << c.text;
        EXPECT_TRUE(model->IsTypingFinished()) << c.text;
    }
}

TEST_F(CompanionTest, ATapWhileTypingCompletesTheLineWithTheClickAndShowsTheBlockInput) {
    Make();
    std::vector<std::string> events;
    model->OnBlockInputChanged().Add([&](bool on) { events.push_back(on ? "block" : "unblock"); });
    model->OnDialogueEndIndicatorChanged().Add(
        [&](bool on) { events.push_back(on ? "indicator" : "no indicator"); });
    int taps = 0;
    model->EnableBlockInput([&] { ++taps; });
    model->ShowUsingLocalization("Main/hello");
    EXPECT_EQ(model->Text(), "Hello");
    // The second letter appears at 550 ms, so the line is completed with three of its five letters
    // still hidden.
    Seconds(0.55);
    model->CompleteTyping();
    EXPECT_EQ(model->MaxVisibleCharacters(), 5);
    EXPECT_EQ(sounds.calls, std::vector<std::string>{"PlayShortButtonClick"});
    // The order matters: the indicator goes off for the new line, and completing it blocks the
    // input before the indicator comes on.
    EXPECT_EQ(events, (std::vector<std::string>{"no indicator", "block", "indicator"}));
    Seconds(1);
    EXPECT_EQ(model->MaxVisibleCharacters(), 5) << "the stopped typewriter does not go on";
    model->CompleteTyping();
    EXPECT_EQ(sounds.calls.size(), 1u) << "a tap on a typed line does nothing";
    model->TouchBlockedScreen();
    model->TouchBlockedScreen();
    // The second touch finds no callback, because the first one used it up.
    EXPECT_EQ(taps, 1);
}

// A question over the bubble holds its typing: the line stops at its letter, whether the hold comes
// during the initial delay or between letters, and goes on at its pace from there once released.
TEST_F(CompanionTest, AHeldLineStopsAtItsLetterAndGoesOnAtItsPaceOnceReleased) {
    Make();
    struct Case {
        const char* name;
        double before, held;
        std::vector<std::pair<int, int>> shown;
    };
    const Case cases[] = {
        {"between letters", 0.55, 1, {{0, 0}, {500, 1}, {550, 2}, {1600, 3}, {1650, 4}, {1700, 5}}},
        {"in the initial delay", 0.2, 0.5, {{0, 0}, {1000, 1}, {1050, 2}, {1100, 3}, {1150, 4}, {1200, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show("Hello");
        Seconds(c.before);
        model->SetTypingHeld(true);
        // Read after the hold begins, so the check below compares the count across the whole held
        // time.
        const int reached = model->MaxVisibleCharacters();
        Seconds(c.held);
        EXPECT_EQ(model->MaxVisibleCharacters(), reached) << "typed on while held";
        model->SetTypingHeld(false);
        Seconds(1);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(model->IsTypingFinished());
    }
}

TEST_F(CompanionTest, ShowingTheSameTextRestartsAndHideKeepsTypingAndTheCallback) {
    Make();
    Show("Hello");
    // Three letters are visible by now, so the zero expected later can come from the restart
    // alone.
    Seconds(0.6);
    Show("Hello");
    // Shorter than the initial delay of 500 ms, which has to run again in full for the same text.
    Seconds(0.4);
    EXPECT_EQ(model->MaxVisibleCharacters(), 0) << "typing starts again from no letter";
    int taps = 0;
    model->EnableBlockInput([&] { ++taps; });
    model->Hide();
    EXPECT_FALSE(model->IsShowing());
    // Brings the second showing to 900 ms, past its last letter at 700 ms, although the line was
    // hidden at 400 ms.
    Seconds(0.5);
    EXPECT_EQ(model->MaxVisibleCharacters(), 5);
    EXPECT_TRUE(model->IsBlockInputEnabled());
    model->TouchBlockedScreen();
    EXPECT_EQ(taps, 1);
}

TEST_F(CompanionTest,
       AClickableLineTypedBeforeTheShowClipEndsWaitsForItsTapWhichClearsACallbackStoredMeanwhile) {
    settings.initialDelay = 0.1f;
    Make();
    auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("UI")->GetTransform();
    CompanionView* view = CompanionView::Build(canvas);
    Engine::AnimationClip slowShow;
    // Under the name of the view's show clip, this one lasts a full second, while "x" is typed
    // after 100 ms. Typing therefore ends well before the clip does.
    slowShow.name = CompanionView::SHOW_CLIP;
    slowShow.length = 1.0f;
    view->Animation()->AddClip(slowShow);
    view->Initialize();
    controller = std::make_unique<CompanionController>(*model, *view);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());

    std::vector<std::string> taps;
    // A tap whose continuation stores a callback for the next line: one tap answers one wait, so the
    // stored callback goes with the one that ran.
    model->EnableBlockInput([&] {
        taps.emplace_back("first");
        model->EnableBlockInput([&] { taps.emplace_back("stored meanwhile"); });
        model->Show("y");
    });
    model->Show("x");
    // Half a second in, the letter is typed and the clip is still running; the block button must
    // already be on.
    Seconds(0.5);
    EXPECT_TRUE(view->IsShowing());
    EXPECT_EQ(view->BodyText(), "x");
    EXPECT_TRUE(view->BlockButton()->GetGameObject()->ActiveSelf());
    // Now 1.5 s in, past the end of the clip, which must not switch the button off again.
    Seconds(1);
    ASSERT_TRUE(view->BlockButton()->GetGameObject()->ActiveSelf()) << "the end of the show clip keeps it on";
    EXPECT_TRUE(view->DialogTapIndicator()->Enabled());
    view->BlockButton()->Press();
    EXPECT_EQ(taps, std::vector<std::string>{"first"});
    EXPECT_FALSE(model->IsBlockInputEnabled()) << "the callback stored during the tap is cleared";
    // Long enough for "y" to be typed, so a button that is still off means that the line asks for
    // no tap.
    Seconds(1.5);
    EXPECT_EQ(view->BodyText(), "y");
    EXPECT_FALSE(view->BlockButton()->GetGameObject()->ActiveSelf()) << "the next line waits for no tap";
    model->TouchBlockedScreen();
    // The touch adds no entry, which shows that the callback stored during the first tap was
    // dropped and not just delayed.
    EXPECT_EQ(taps, std::vector<std::string>{"first"});

    // The next tap line stores its callback when it is shown.
    model->EnableBlockInput([&] { taps.emplace_back("second"); });
    model->Show("z");
    Seconds(1.5);
    ASSERT_TRUE(view->BlockButton()->GetGameObject()->ActiveSelf());
    view->BlockButton()->Press();
    EXPECT_EQ(taps, (std::vector<std::string>{"first", "second"}));

    model->Hide();
    Seconds(0.5);
    EXPECT_FALSE(view->IsShowing());
    // Disposing the controller after the line was hidden must leave the view's object inactive.
    controller->Dispose();
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
}

TEST_F(CompanionTest, ATapOnTheBubbleOfATypedLineIsTheTapItWaitsForAndNothingOnALineThatWaitsForNone) {
    settings.initialDelay = 0.1f;
    Make();
    auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("UI")->GetTransform();
    CompanionView* view = CompanionView::Build(canvas);
    view->Initialize();
    controller = std::make_unique<CompanionController>(*model, *view);
    int taps = 0;
    model->EnableBlockInput([&] { ++taps; });
    model->Show("x");
    Seconds(1);
    ASSERT_TRUE(model->IsTypingFinished());
    // The bubble's button stays pressable after typing has ended, which the press below relies on.
    ASSERT_TRUE(view->CompleteButton()->GetGameObject()->ActiveInHierarchy());
    view->CompleteButton()->Press();
    EXPECT_EQ(taps, 1) << "the tap on the bubble answers the line";

    // A line without a tap callback: the bubble's tap after typing neither completes nor answers anything.
    int clicks = 0;
    // Counts from here on, so the tap that answered the first line is not included.
    view->OnBlockButtonClicked().Add([&] { ++clicks; });
    model->Show("y");
    Seconds(1);
    ASSERT_TRUE(model->IsTypingFinished());
    // Taken after "y" is typed, so the comparison covers the bubble's press alone and would reveal
    // a click sound.
    const std::size_t soundsBefore = sounds.calls.size();
    view->CompleteButton()->Press();
    // No forwarded block click, no second callback and no new sound: the press has no effect on
    // this line.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(sounds.calls.size(), soundsBefore);
}

}  // namespace
