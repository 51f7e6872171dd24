/*
 * Checks the player that turns a JSON list of events into touches, key presses and pause changes
 * at given frame numbers. One half feeds the parser bad text and compares its messages, which name
 * the source and, for a faulty event, its index. The other half parses a script, attaches the
 * player, steps the engine and reads the input state or the reactions of handlers. The player is
 * attached before the first step, since many scripts begin at frame 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/tests/UITestSupport.h"
#include "engine/ui/IEventSystemHandler.h"

using namespace Engine;
using EngineTesting::UITest;

namespace {

// Builds 301 nested arrays, one outer and 300 inner, which is past the limit of 256 levels. The
// string is static because the test parameters keep a pointer to its characters and read it long
// after this call has returned.
const std::string& DeepText() {
    static const std::string text = "[" + std::string(300, '[') + std::string(300, ']') + "]";
    return text;
}

// One rejected script with the complete error text it must produce. The fields are plain pointers,
// so what they refer to has to live until the tests have run; literals and the static deep text
// do.
struct BadInput {
    // Becomes the suffix of the generated test name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    const char* text;
    const char* message;
};

class ScriptedInputRejectsTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(ScriptedInputRejectsTest, BadInputIsAFormatErrorNamingTheFileAndTheEvent) {
    try {
        ScriptedInput::Parse(GetParam().text, "play.json");
        // Reached when Parse returns normally. An exception of another type is not caught here and
        // makes the test fail as well.
        FAIL() << "accepted";
    } catch (const FormatException& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// Event indexes start at 0: in UnknownType the first event is valid, so the message names event 1.
// The huge numbers probe integer conversion. 9223372036854775808 is 2^63, one above the signed
// 64-bit maximum, and 18446744073709551615 is 2^64 - 1, which would turn into -1 if read as
// signed; the message must still show the number as written. 100000001 is one past the frame
// limit.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ScriptedInputRejectsTest,
    ::testing::Values(
        BadInput{"NotAList", R"({"type":"tap"})", "play.json: the input must be a JSON array of events"},
        BadInput{"UnknownType", R"([{"type":"tap","frame":1,"x":1,"y":2},{"type":"swipe","frame":2}])",
                 "play.json: event 1: unknown type 'swipe' (expected tap, press, release, drag, back, pause "
                 "or resume)"},
        BadInput{"MissingFrame", R"([{"type":"back"}])", "play.json: event 0: \"frame\" is missing"},
        BadInput{"NegativeFrame", R"([{"type":"back","frame":-3}])",
                 "play.json: event 0: \"frame\" must be between 0 and 100000000, got -3"},
        BadInput{"FrameAboveTheSignedRange", R"([{"type":"back","frame":9223372036854775808}])",
                 "play.json: event 0: \"frame\" must be between 0 and 100000000, got 9223372036854775808"},
        BadInput{"FrameOfTheUnsignedMaximum", R"([{"type":"back","frame":18446744073709551615}])",
                 "play.json: event 0: \"frame\" must be between 0 and 100000000, got 18446744073709551615"},
        BadInput{"FrameAboveTheLimit", R"([{"type":"back","frame":100000001}])",
                 "play.json: event 0: \"frame\" must be between 0 and 100000000, got 100000001"},
        BadInput{"NoDragFrames",
                 R"([{"type":"drag","frame":1,"from":{"x":1,"y":1},"to":{"x":2,"y":2},"frames":0}])",
                 "play.json: event 0: \"frames\" must be between 1 and 100000, got 0"},
        BadInput{
            "DragFramesAboveTheSignedRange",
            R"([{"type":"drag","frame":1,"from":{"x":1,"y":1},"to":{"x":2,"y":2},"frames":9223372036854775809}])",
            "play.json: event 0: \"frames\" must be between 1 and 100000, got 9223372036854775809"},
        BadInput{"FractionalFrame", R"([{"type":"pause","frame":1.5}])",
                 "play.json: event 0: \"frame\" must be a whole number"},
        BadInput{"NoPoint", R"([{"type":"tap","frame":1,"x":4}])",
                 "play.json: event 0: needs \"x\" and \"y\" or a \"target\""},
        BadInput{"BothPointKinds", R"([{"type":"press","frame":1,"x":4,"y":5,"target":"A"}])",
                 "play.json: event 0: gives both \"target\" and coordinates"},
        BadInput{"TextCoordinate", R"([{"type":"tap","frame":1,"x":"4","y":5}])",
                 "play.json: event 0: \"x\" and \"y\" must be numbers"},
        BadInput{"FingerOutOfRange", R"([{"type":"tap","frame":1,"x":4,"y":5,"finger":12}])",
                 "play.json: event 0: \"finger\" must be between 0 and 9, got 12"},
        BadInput{"DragWithoutEnd", R"([{"type":"drag","frame":1,"from":{"x":1,"y":1}}])",
                 "play.json: event 0: \"to\" is missing"},
        BadInput{"UnknownField", R"([{"type":"back","frame":1,"x":3}])",
                 "play.json: event 0: unknown field \"x\""},
        BadInput{"NotAnObject", R"([3])", "play.json: event 0: must be an object"},
        BadInput{"NestedTooDeep", DeepText().c_str(),
                 "play.json nests arrays and objects deeper than 256 levels; it is refused as damaged."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedInputFileTest, AMissingFileIsAnIOErrorNamingIt) {
    try {
        ScriptedInput::LoadFile("/nonexistent/velmora-input.json");
        FAIL() << "loaded";
    } catch (const IOException& e) {
        // Just the path is required, which leaves the rest of the message free to change.
        EXPECT_NE(std::string(e.what()).find("/nonexistent/velmora-input.json"), std::string::npos);
    }
}

TEST(ScriptedInputFileTest, NotJsonNamesTheFile) {
    try {
        ScriptedInput::Parse("[{", "play.json");
        FAIL();
    } catch (const FormatException& e) {
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test that ignores the parser's own details after it.
        EXPECT_EQ(std::string(e.what()).rfind("play.json: not valid JSON", 0), 0u);
    }
}

class ScriptedInputTest : public UITest {
protected:
    // Parses and attaches in one go, before any frame is stepped, so an event at frame 1 is not
    // missed. The caller owns the player and holds it while stepping.
    std::unique_ptr<ScriptedInput> Play(const std::string& text) {
        auto player = ScriptedInput::Parse(text, "play.json");
        player->Attach();
        return player;
    }
    // Runs frames until the frame number is reached, recording finger 0's phase in each.
    std::vector<std::string> PhasesUntil(int lastFrame) {
        std::vector<std::string> out;
        // Each pass steps first and samples afterwards, so the first entry describes the frame
        // after the current one. From frame 0, a limit of 4 gives four entries for frames 1 to 4.
        while (Time::frameCount() < lastFrame) {
            Step();
            std::string p = "-";
            // GetTouch takes an index into the current touches, not a finger id, so it is asked
            // only when there is a touch; a dash marks a frame without one.
            if (Input::touchCount() > 0) {
                switch (Input::GetTouch(0).phase) {
                    case TouchPhase::Began:
                        p = "B";
                        break;
                    case TouchPhase::Moved:
                        p = "M";
                        break;
                    case TouchPhase::Stationary:
                        p = "S";
                        break;
                    case TouchPhase::Ended:
                        p = "E";
                        break;
                    case TouchPhase::Canceled:
                        p = "C";
                        break;
                }
            }
            out.push_back(p);
        }
        return out;
    }
};

TEST_F(ScriptedInputTest, ATapPressesInItsFrameAndLiftsInTheNext) {
    auto player = Play(R"([{"type":"tap","frame":2,"x":100,"y":200}])");
    // Frame 1 is empty, frame 2 presses, frame 3 lifts and frame 4 is empty again. The lifted
    // touch is still listed during its Ended frame.
    EXPECT_EQ(PhasesUntil(4), (std::vector<std::string>{"-", "B", "E", "-"}));
    EXPECT_TRUE(player->Finished());
}

TEST_F(ScriptedInputTest, ADragPressesMovesEvenlyAndReleasesAFrameAfterItsLastMove) {
    // The press at frame 1 is at the start point. Three moves of (30, 10) follow in frames 2, 3
    // and 4, ending at (90, 30), and the release comes in frame 5, which is 1 + 3 + 1 and
    // therefore the last frame.
    auto player = Play(R"([{"type":"drag","frame":1,"from":{"x":0,"y":0},"to":{"x":90,"y":30},"frames":3}])");
    Step();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0, 0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 10));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Step(2);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(90, 30));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(player->LastFrame(), 5);
}

TEST_F(ScriptedInputTest, ATargetIsTheScreenPointOfTheNamedUIElement) {
    ImageAt("Play", {120, 300}, {80, 40});
    auto player = Play(R"([{"type":"press","frame":1,"target":"Play"}])");
    Step();
    // A fatal check, because reading touch 0 makes no sense if the press never arrived.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(120, 300));
}

TEST_F(ScriptedInputTest, AWorldTargetIsSeenThroughTheMainCamera) {
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->AddComponent<Camera>()->SetIsMainCamera(true);
    // The camera stands ten units back from the table on the z axis, so the table projects to the
    // middle of the view, (270, 480). The comparison allows a small tolerance for the projection
    // arithmetic.
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    GameObject::Create("Table")->GetTransform()->SetPosition({0, 0, 0});
    auto player = Play(R"([{"type":"press","frame":1,"target":"Table","finger":2}])");
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The touch at index 0 carries finger id 2: the index follows the current touches and the id
    // comes from the script.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 270, 1e-3f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 480, 1e-3f);
}

TEST_F(ScriptedInputTest, AMissingTargetIsLoggedAndSkipped) {
    EngineTesting::LogCapture log;
    auto player = Play(R"([{"type":"tap","frame":1,"target":"Nowhere"}])");
    Step(2);
    // A tap that was played would still be listed in frame 2, in its Ended phase, so zero touches
    // here shows that neither half of it ran.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "play.json: event 0: no active scene object named 'Nowhere'"));
}

TEST_F(ScriptedInputTest, TheBackKeyPauseAndResumeGoThroughTheEngine) {
    std::vector<bool> pauses;
    Application::PauseChanged().Add([&](bool paused) { pauses.push_back(paused); });
    // The back key goes down in frame 1 and up in frame 2 from a single event. The resume at frame
    // 4 arrives while the application is paused, so the player has to keep advancing during a
    // pause.
    auto player =
        Play(R"([{"type":"back","frame":1},{"type":"pause","frame":3},{"type":"resume","frame":4}])");
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Step(2);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(ScriptedInputTest, ScriptedTapsReachTheSameHandlersAsRealOnes) {
    class Counter : public Behaviour, public IPointerClickHandler {
    public:
        int clicks = 0;
        void OnPointerClick(PointerEventData&) override { ++clicks; }
    };
    auto* counter = ImageAt("Button", {270, 480}, {100, 100})->GetGameObject()->AddComponent<Counter>();
    auto player =
        Play(R"([{"type":"tap","frame":2,"target":"Button"},{"type":"tap","frame":5,"x":10,"y":10}])");
    // Six frames cover both taps including their lifts in frames 3 and 6. The second lands at (10,
    // 10), far from the button at (270, 480), so one click is expected.
    Step(6);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(ScriptedInputTest, EventsListedOutOfOrderPlayByFrame) {
    // The frame 3 press is listed first on purpose. The other event names no finger and gets
    // finger 0, and as neither press is released, both touches are down in frame 3.
    auto player =
        Play(R"([{"type":"press","frame":3,"x":5,"y":5,"finger":1},{"type":"press","frame":1,"x":1,"y":1}])");
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Step(2);
    EXPECT_EQ(Input::touchCount(), 2);
}

}  // namespace
