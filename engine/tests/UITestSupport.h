#pragma once

#include <string>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

namespace EngineTesting {

/// A UI rectangle under the parent, centred at the screen point.
inline Engine::RectTransform* RectAt(const std::string& name, Engine::Vector2 centre, Engine::Vector2 size,
                                     Engine::Transform* parent) {
    auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = static_cast<Engine::RectTransform*>(go->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetPosition({centre.x, centre.y, 0});
    return rect;
}

/// An engine with a 540×960 screen, an event system with the standard input module and an overlay
/// canvas with a raycaster; input starts empty.
class UITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Input::Reset();
        Engine::Screen::Reset();
        auto* systemObject = Engine::GameObject::Create("EventSystem");
        eventSystem = systemObject->AddComponent<Engine::EventSystem>();
        module = systemObject->AddComponent<Engine::StandaloneInputModule>();
        canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Input::Reset();
        Engine::Screen::Reset();
    }

    /// A UI rectangle under the parent (the canvas when none), centred at the screen point.
    Engine::RectTransform* Rect(const std::string& name, Engine::Vector2 centre, Engine::Vector2 size,
                                Engine::Transform* parent = nullptr) {
        return RectAt(name, centre, size, parent ? parent : canvasObject->GetTransform());
    }
    /// A raycast-target image over the rectangle.
    Engine::Image* ImageAt(const std::string& name, Engine::Vector2 centre, Engine::Vector2 size,
                           Engine::Transform* parent = nullptr) {
        return Rect(name, centre, size, parent)->GetGameObject()->AddComponent<Engine::Image>();
    }
    /// Presses finger 0 at the point in the next frame and lifts it in the one after.
    void Tap(Engine::Vector2 at, int finger = 0) {
        Engine::Input::PointerDown(finger, at);
        Step();
        Engine::Input::PointerUp(finger);
        Step();
    }

    Engine::EventSystem* eventSystem = nullptr;
    Engine::StandaloneInputModule* module = nullptr;
    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
};

}  // namespace EngineTesting
