// The "Leave the game?" question over a narrator's line: its shade dims the bubble as it dims the rest,
// and its answers' labels stand in the middle of their buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "app/tests/TutorialsDoneSave.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/RectTransform.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/ScreenPixels.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "world/companion/ICompanionModel.h"
#include "world/saga_map/ISagaMapManager.h"

namespace {

// Plays the game to the open saga map, has the narrator show a line, then scripts a back key press
// that brings up the leave question. One test compares pixels captured before and after the
// question appears and measures where dark label pixels sit on each answer button. The other reads
// the narrator's count of visible characters while the question is up, then presses an answer and
// waits for the typing to finish. Both need the line on show before the key is sent.
class LeaveQuestionScreenshotTest : public ScenarioTest {};

TEST_F(LeaveQuestionScreenshotTest, TheQuestionsShadeDimsTheNarratorsBubble) {
    StartGame();
    ASSERT_TRUE(Play([] { return GameSession::Current()->SagaManager()->IsOpen(); }, FramesPerSecond * 2));
    // The condition is never true, so this runs its full three seconds; the false result is
    // expected and ignored.
    Play([] { return false; }, FramesPerSecond * 3);
    GameSession::Current()->CompanionModel()->Show("Tap the restaurant to see what it needs.");
    Play([] { return false; }, FramesPerSecond * 3);
    Engine::GameObject* bubble = Engine::GameObject::Find("Bubble");
    ASSERT_NE(bubble, nullptr);
    Engine::Camera* camera = GameSession::Current()->SagaManager()->Camera();
    const Testing::Frame before = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(before);
    const Testing::ScreenRect rect = Testing::OnScreen(before, *bubble->GetTransform(), *camera);
    // A point of the bubble's panel, just above the middle of its bottom edge, below its line and
    // below the question's panel (of the same cream), which stands in the screen's middle.
    const int x = (rect.left + rect.right) / 2, y = rect.bottom - 6;
    // An exact colour match proves the sampled point lies on the bubble's panel. Without it, the
    // later darkness check could pass on some other dark spot.
    ASSERT_EQ(before.At(x, y), (std::array<int, 3>{244, 233, 216})) << "no bubble at " << x << ", " << y;

    // The event is set for the frame after the current one, so it is still ahead when the input is
    // attached.
    auto input = Engine::ScriptedInput::Parse(
        R"([{"type":"back","frame":)" + std::to_string(Engine::Time::frameCount() + 1) + "}]", "back.json");
    input->Attach();
    Play([] { return false; }, FramesPerSecond);
    Engine::GameObject* question = Engine::GameObject::Find("CloseGamePopupUIView");
    ASSERT_NE(question, nullptr) << "the back key did not ask whether to leave";
    const Testing::Frame asked = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(asked);
    const auto dimmed = asked.At(x, y);
    // The panel's channels add up to 693, so the same pixel must now total less than 346; an
    // undimmed bubble would still give 693.
    EXPECT_LT(dimmed[0] + dimmed[1] + dimmed[2], (244 + 233 + 216) / 2)
        << "the bubble stays bright over the question's shade";

    for (const char* name : {"RejectButton", "AcceptButton"}) {
        Engine::Transform* button = question->GetTransform()->Find("Panel")->Find(name);
        ASSERT_NE(button, nullptr) << name;
        const Testing::ScreenRect face = Testing::OnScreen(asked, *button, *camera);
        // The label's dark letters on the button's orange face.
        int left = face.right, right = face.left, top = face.bottom, bottom = face.top;
        // The bounds start inside out and close in on the dark pixels, with right and bottom
        // exclusive. Letters in columns 110 to 149 give left 110 and right 150, so a centre of
        // 130. With no dark pixel, left stays at the face's right edge and the check below fails.
        face.ForEachPixel([&](int px, int py) {
            const auto p = asked.At(px, py);
            if (p[0] + p[1] + p[2] < 200) {
                left = std::min(left, px);
                right = std::max(right, px + 1);
                top = std::min(top, py);
                bottom = std::max(bottom, py + 1);
            }
        });
        ASSERT_LT(left, right) << "no label on " << name;
        EXPECT_NEAR((left + right) / 2.0f, (face.left + face.right) / 2.0f, 6)
            << name << "'s label is off centre";
        EXPECT_NEAR((top + bottom) / 2.0f, (face.top + face.bottom) / 2.0f, 6)
            << name << "'s label is off centre";
    }
}

// The narrator's line holds its typing while the question asks, and goes on once it is answered.
TEST_F(LeaveQuestionScreenshotTest, TheNarratorsLineHoldsItsTypingWhileTheQuestionAsks) {
    StartGame();
    ASSERT_TRUE(Play([] { return GameSession::Current()->SagaManager()->IsOpen(); }, FramesPerSecond * 2));
    Play([] { return false; }, FramesPerSecond * 3);
    ICompanionModel& narrator = *GameSession::Current()->CompanionModel();
    narrator.Show("Tap the restaurant to see what it needs, then close its menu and play again.");
    // Waits until the typing is under way, so that the key arrives in the middle of the line.
    ASSERT_TRUE(Play([&] { return narrator.MaxVisibleCharacters() > 3; }, FramesPerSecond * 2));
    auto input = Engine::ScriptedInput::Parse(
        R"([{"type":"back","frame":)" + std::to_string(Engine::Time::frameCount() + 1) + "}]", "back.json");
    input->Attach();
    // Declared outside the condition because the pointer found there is used again to reach the
    // answer button.
    Engine::GameObject* question = nullptr;
    ASSERT_TRUE(Play(
        [&] {
            question = Engine::GameObject::Find("CloseGamePopupUIView");
            return question != nullptr && question->ActiveInHierarchy();
        },
        FramesPerSecond));
    // Taken as soon as the question is active; any character typed during the next three seconds
    // breaks the equality.
    const int reached = narrator.MaxVisibleCharacters();
    Play([] { return false; }, FramesPerSecond * 3);
    EXPECT_EQ(narrator.MaxVisibleCharacters(), reached) << "the line typed on behind the question";
    // Rules out a count that stands still merely because the whole line was already typed.
    EXPECT_FALSE(narrator.IsTypingFinished());

    auto* reject = question->GetTransform()->Find("Panel")->Find("RejectButton");
    ASSERT_NE(reject, nullptr);
    reject->GetGameObject()->GetComponent<ButtonBehaviourUI>()->Press();
    EXPECT_TRUE(Play([&] { return narrator.IsTypingFinished(); }, FramesPerSecond * 5))
        << "the line did not go on once the question was answered";
}

}  // namespace
