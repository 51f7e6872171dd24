/*
 * Drives a held, tapped or dragged button through scripted pointer input and checks what its
 * repeater reports. The fixture puts a Button and a repeater on one object and records the frame
 * number of clicks, repeats and repeat ends, so tests can check timing as well as counts. Script
 * queues input by frame and StepTo then advances the game, so a script has to be set before the
 * frames it names.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "ui/controls/ButtonClickRepeater.h"
#include "ui/controls/IDraggableCamera.h"
#include "ui/tests/UIKitTestSupport.h"

using namespace Engine;

namespace {

/// A camera drag switch on the main camera's object.
class DragSwitch : public Behaviour, public IDraggableCamera {
public:
    bool DragEnabled() const override { return on; }
    void SetDragEnabled(bool value) override { on = value; }
    bool on = true;
};

class ButtonClickRepeaterTest : public UIKitTesting::UIKitTest {
protected:
    // The Button's own click event has its own counter, so the tests can show that it stays at 0
    // while the repeater reports the click instead.
    void SetUp() override {
        UIKitTest::SetUp();
        auto* go = ImageAt("Plus", {270, 480}, {100, 100})->GetGameObject();
        button = go->AddComponent<Button>();
        repeater = go->AddComponent<ButtonClickRepeater>();
        button->OnClick().Add([this] { ++engineClicks; });
        repeater->OnClick().Add([this] { clicks.push_back(Time::frameCount()); });
        repeater->OnRepeatClick().Add([this] { repeats.push_back(Time::frameCount()); });
        repeater->OnRepeatClickEnd().Add([this] { ends.push_back(Time::frameCount()); });
    }
    std::vector<int> clicks, repeats, ends;
    int engineClicks = 0;
    Button* button = nullptr;
    ButtonClickRepeater* repeater = nullptr;
};

TEST_F(ButtonClickRepeaterTest, HoldingForOneSecondRepeatsAtHalfASecondThenEveryTenth) {
    auto* cameraObject = GameObject::Create("MainCamera");
    cameraObject->AddComponent<Camera>()->SetIsMainCamera(true);
    auto* drag = cameraObject->AddComponent<DragSwitch>();
    Script(R"([{"type":"press","frame":1,"target":"Plus"},{"type":"release","frame":61}])");
    StepTo(55);
    // The button is still held at frame 55, so camera dragging is off; it has to be back on once
    // the release at frame 61 is handled.
    EXPECT_FALSE(drag->on);
    StepTo(62);
    // The first repeat after half a second, then one each tenth of a second (6 or 7 frames of 1/60 s,
    // as the timer must pass the interval).
    ASSERT_GE(repeats.size(), 5u);
    ASSERT_LE(repeats.size(), 6u);
    // Pressed at frame 1, plus 30 frames for half a second, gives 31. Gaps of 6 frames then fit
    // six repeats up to frame 61 (31, 37, 43, 49, 55, 61), gaps of 7 only five (31 to 59).
    EXPECT_NEAR(repeats[0], 31, 1);
    for (std::size_t i = 1; i < repeats.size(); ++i) {
        EXPECT_GE(repeats[i] - repeats[i - 1], 6) << i;
        EXPECT_LE(repeats[i] - repeats[i - 1], 7) << i;
    }
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_TRUE(drag->on);
    EXPECT_EQ(engineClicks, 0);
}

TEST_F(ButtonClickRepeaterTest, AShortTapIsOneClickAndTheRoutineEndsAtItsNextCheck) {
    Script(R"([{"type":"tap","frame":1,"target":"Plus"}])");
    StepTo(3);
    EXPECT_EQ(clicks, std::vector<int>{2});
    StepTo(40);
    EXPECT_TRUE(repeats.empty());
    // The end event comes once even though no repeat was fired.
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(engineClicks, 0);
}

TEST_F(ButtonClickRepeaterTest, ANonInteractableButtonNeitherClicksNorRepeats) {
    button->SetInteractable(false);
    Script(R"([{"type":"press","frame":1,"target":"Plus"},{"type":"release","frame":50}])");
    StepTo(52);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(repeats.empty());
}

TEST_F(ButtonClickRepeaterTest, RepeatsStopWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    Script(R"([{"type":"press","frame":1,"target":"Plus"}])");
    // 90 frames are 1.5 seconds of real time, enough for several repeats if the timer ignored the
    // time scale. The script has no release, so the same press is still held when time resumes,
    // and 40 more frames cover the half second wait.
    StepTo(90);
    EXPECT_TRUE(repeats.empty());
    Time::SetTimeScale(1);
    StepTo(130);
    EXPECT_FALSE(repeats.empty());
}

TEST_F(ButtonClickRepeaterTest, SlidingOffTheButtonKeepsThePress) {
    // The drag at frame 200 lies beyond the last StepTo, so it is not played here.
    Script(R"([{"type":"press","frame":1,"target":"Plus"},
               {"type":"drag","finger":1,"frame":200,"from":{"x":0,"y":0},"to":{"x":1,"y":1},"frames":1}])");
    StepTo(2);
    Input::PointerMove(0, {270, 700});
    StepTo(40);
    EXPECT_FALSE(repeats.empty());
}

TEST_F(ButtonClickRepeaterTest, DragsGoToTheScrollViewAboveUntilRepeatingStarts) {
    auto* list = ImageAt("List", {270, 480}, {540, 960});
    auto* scroll = list->GetGameObject()->AddComponent<ScrollRect>();
    auto* content = Rect("Content", {270, 480}, {540, 2000}, list->GetTransform());
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    repeater->GetTransform()->SetParent(content, true);
    // The fixture's button and repeater pointers must not be used after this, as their object is
    // gone.
    GameObject::DestroyImmediate(repeater->GetGameObject());
    auto* go = ImageAt("Minus", {270, 480}, {100, 100}, content);
    go->GetGameObject()->AddComponent<Button>();
    go->GetGameObject()->AddComponent<ButtonClickRepeater>();
    const float start = content->AnchoredPosition().y;
    // The drag is over by about frame 11, well before the first repeat would be due at 31, so the
    // list should still receive it.
    Script(R"([{"type":"drag","frame":1,"from":{"x":270,"y":480},"to":{"x":270,"y":680},"frames":10}])");
    StepTo(13);
    EXPECT_GT(content->AnchoredPosition().y, start + 150);
}

}  // namespace
