#include "tests/e2e/bot/ScreenTapper.h"

#include <utility>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"

ScreenTapper::ScreenTapper(int finger)
    : finger(finger), hook(Engine::Runtime::InputPhase().Add([this] { FeedFrame(); })) {}

ScreenTapper::~ScreenTapper() {
    Engine::Runtime::InputPhase().Remove(hook);
    Cancel();
}

void ScreenTapper::Tap(Engine::GameObject& element, std::string what) {
    queue.push_back(QueuedTap{&element, std::move(what)});
}

void ScreenTapper::Cancel() {
    queue.clear();
    if (pressed)
        Engine::Input::PointerCancel(finger);
    pressed = false;
}

std::optional<Engine::Vector2> ScreenTapper::FrontPointOf(const Engine::GameObject& element) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (events == nullptr || !element.ActiveInHierarchy())
        return std::nullopt;
    std::string error;
    const std::optional<Engine::Vector2> point = Engine::ScriptedInput::ScreenPointOf(element, error);
    if (!point)
        return std::nullopt;
    Engine::PointerEventData data;
    data.position = *point;
    std::vector<Engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    if (hits.empty() || Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(
                            hits.front().GetGameObject()) != &element)
        return std::nullopt;
    return point;
}

void ScreenTapper::FeedFrame() {
    // A press in one frame, its release in the next: a tap as scripted input plays it.
    if (pressed) {
        Engine::Input::PointerUp(finger);
        pressed = false;
        return;
    }
    while (!queue.empty()) {
        QueuedTap& tap = queue.front();
        const Engine::GameObject* element = tap.element.Get();
        const std::optional<Engine::Vector2> point =
            element != nullptr ? FrontPointOf(*element) : std::optional<Engine::Vector2>();
        if (point) {
            queue.pop_front();
            Engine::Input::PointerDown(finger, *point);
            pressed = true;
            return;
        }
        if (element != nullptr && ++tap.waited < MAX_WAIT_FRAMES)
            return;
        Engine::Debug::LogWarning(
            "The player's tap on " + tap.what +
            (element != nullptr ? " found it covered or off screen" : " found it gone"));
        queue.pop_front();
    }
}
