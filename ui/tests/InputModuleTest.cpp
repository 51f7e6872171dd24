/*
 * Checks that a single input module stays in charge of the event system, and that it reports
 * pointer and touch state correctly. The fixture's base supplies the first event system and
 * module; tests add a rival, step frames so that the takeover or removal can happen, and see which
 * module is current. The rest feed raw pointer input, step one frame and read the resulting event
 * data. The input provider is tested on its own against the engine's static input.
 */
#include <gtest/gtest.h>

#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/StandaloneInputModule.h"
#include "ui/kit/input/InputProvider.h"
#include "ui/kit/input/QuorvaneInputModule.h"
#include "ui/tests/UIKitTestSupport.h"

using namespace Engine;
using Quorvane::EventSystems::QuorvaneInputModule;

namespace {

class QuorvaneInputModuleTest : public UIKitTesting::UIKitTest {
protected:
    // Builds a second event system, either with the custom module or with the engine's standard
    // one.
    GameObject* LaterSystem(bool quorvane) {
        auto* go = GameObject::Create("LaterEventSystem");
        go->AddComponent<EventSystem>();
        if (quorvane)
            go->AddComponent<QuorvaneInputModule>();
        else
            go->AddComponent<StandaloneInputModule>();
        return go;
    }
};

TEST_F(QuorvaneInputModuleTest, ASecondModuleRemovesItsOwnObjectAndTheFirstKeepsWorking) {
    Step();
    ASSERT_EQ(EventSystem::current()->currentInputModule(), module);
    // Held weakly, since the object is expected to be destroyed and a plain pointer could not show
    // that.
    Weak<GameObject> later = LaterSystem(true);
    Step();
    EXPECT_FALSE(later);
    EXPECT_EQ(EventSystem::current()->currentInputModule(), module);
    EXPECT_EQ(eventSystemObject->GetScene(), SceneManager::DontDestroyOnLoadScene());

    int clicks = 0;
    // Counts clicks through a pointer to the test's local variable, which proves that the
    // surviving module still delivers events.
    class Clicked : public Behaviour, public IPointerClickHandler {
    public:
        int* count = nullptr;
        void OnPointerClick(PointerEventData&) override { ++*count; }
    };
    ImageAt("Button", {270, 480}, {50, 50})->GetGameObject()->AddComponent<Clicked>()->count = &clicks;
    // Two frames have been stepped so far, so the tap is set for frame 4, which is still ahead.
    Script(R"([{"type":"tap","frame":4,"x":270,"y":480}])");
    StepTo(6);
    EXPECT_EQ(clicks, 1);
}

TEST_F(QuorvaneInputModuleTest, AStandardModuleAlreadyInChargeIsReplaced) {
    // The fixture's own event system goes first, so that the standard module is really the current
    // one when the custom module arrives. The module pointer is not usable after this.
    GameObject::DestroyImmediate(eventSystemObject);
    Weak<GameObject> standard = LaterSystem(false);
    Step();
    auto* go = GameObject::Create("GameEventSystem");
    go->AddComponent<EventSystem>();
    auto* quorvane = go->AddComponent<QuorvaneInputModule>();
    Step(2);
    EXPECT_FALSE(standard);
    EXPECT_EQ(EventSystem::current()->currentInputModule(), quorvane);
}

TEST_F(QuorvaneInputModuleTest, TellsWhetherThePointerIsOverALayer) {
    auto* image = ImageAt("Panel", {270, 480}, {100, 100});
    image->GetGameObject()->SetLayer(5);
    Input::PointerDown(0, {270, 480});
    Step();
    EXPECT_TRUE(module->IsPointerOverLayer(InputButton::Left, 5));
    EXPECT_FALSE(module->IsPointerOverLayer(InputButton::Left, 0));
    bool pressed = false, released = false;
    PointerEventData* data = module->GetCurrentPointerEventData(InputButton::Left, pressed, released);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(data->pointerEnter.Get(), image->GetGameObject());
    // The panel covers x 220 to 320 and y 430 to 530, so (10, 10) is off it and the layer test
    // must turn false after the next frame.
    Input::PointerMove(0, {10, 10});
    Step();
    EXPECT_FALSE(module->IsPointerOverLayer(InputButton::Left, 5));
}

TEST_F(QuorvaneInputModuleTest, TouchDataReportsTheFramesPressAndRelease) {
    // Finger 2 is the only touch, so it sits at index 0 of the touch list while its event data
    // carries the pointer id 2.
    Input::PointerDown(2, {100, 100});
    Step();
    bool pressed = false, released = false;
    PointerEventData* data = module->GetTouchEventData(Input::GetTouch(0), pressed, released);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(released);
    EXPECT_EQ(data->pointerId, 2);
    Input::PointerUp(2);
    Step();
    // A lifted touch is still listed during the frame of its release, so index 0 remains valid
    // here.
    module->GetTouchEventData(Input::GetTouch(0), pressed, released);
    EXPECT_TRUE(released);
}

TEST(InputProviderTest, AnswersTheEnginesInput) {
    // This test has no fixture and the input state is static, so it is cleared before use and
    // again at the end to leave no pressed pointer for later tests.
    Input::Reset();
    Input::PointerDown(0, {12, 34});
    auto& provider = Quorvane::InputProvider::InputProvider::Instance();
    EXPECT_EQ(&provider, &Quorvane::InputProvider::InputProvider::Instance());
    EXPECT_EQ(provider.MousePosition(), Vector3(12, 34, 0));
    EXPECT_TRUE(provider.GetMouseButtonDown(0));
    EXPECT_EQ(provider.GetTouch(0).position, Vector2(12, 34));
    Input::Reset();
}

}  // namespace
