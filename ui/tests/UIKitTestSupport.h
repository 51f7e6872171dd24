/*
 * Gives UI tests a common scene: SetUp clears input, screen and session services and builds an
 * event system and a canvas, and the helpers place rectangles and images on that canvas. Script
 * turns JSON into a player whose events take effect while frames are stepped. A derived fixture
 * runs this SetUp before its own, because canvasObject exists only afterwards.
 */
#pragma once

#include <string>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/UITestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/input/QuorvaneInputModule.h"
#include "ui/kit/session/UISessionServices.h"

namespace UIKitTesting {

/// An engine with a 540×960 screen, the game's event system and input module, and an overlay canvas;
/// no session services and no input.
class UIKitTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Input::Reset();
        Engine::Screen::Reset();
        UISessionServices::SetCurrent(nullptr);
        eventSystemObject = Engine::GameObject::Create("EventSystem");
        eventSystemObject->AddComponent<Engine::EventSystem>();
        module = eventSystemObject->AddComponent<Quorvane::EventSystems::QuorvaneInputModule>();
        canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
    }
    void TearDown() override {
        // The player is released first, while the engine it was attached to still stands.
        player.reset();
        EngineTest::TearDown();
        Engine::Input::Reset();
        Engine::Screen::Reset();
        // The current services are a global pointer, often to a member of a derived fixture, so it
        // must not outlive the test.
        UISessionServices::SetCurrent(nullptr);
    }

    Engine::RectTransform* Rect(const std::string& name, Engine::Vector2 centre, Engine::Vector2 size,
                                Engine::Transform* parent = nullptr) {
        return EngineTesting::RectAt(name, centre, size, parent ? parent : canvasObject->GetTransform());
    }
    Engine::Image* ImageAt(const std::string& name, Engine::Vector2 centre, Engine::Vector2 size,
                           Engine::Transform* parent = nullptr) {
        return Rect(name, centre, size, parent)->GetGameObject()->AddComponent<Engine::Image>();
    }
    /// Plays the scripted input text from the next frame on.
    void Script(const std::string& json) {
        // Assigning destroys the previous player, so a second script in one test replaces the
        // first.
        player = Engine::ScriptedInput::Parse(json, "test-input.json");
        player->Attach();
    }
    /// Steps until the frame number has been run.
    static void StepTo(int frame) {
        // The target is an absolute frame number, not a count of steps: once the counter is at 3
        // or more, StepTo(3) does nothing.
        while (Engine::Time::frameCount() < frame)
            Step();
    }

    Engine::GameObject* eventSystemObject = nullptr;
    Quorvane::EventSystems::QuorvaneInputModule* module = nullptr;
    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
    std::unique_ptr<Engine::ScriptedInput> player;
};

}  // namespace UIKitTesting
