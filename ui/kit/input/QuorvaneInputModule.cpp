/*
 * Settles at start which input module stays, then answers pointer queries by passing them to the
 * inherited pointer methods. Start compares this module with the event system's current one and
 * destroys the object of whichever must go; the queries keep no state here.
 */
#include "ui/kit/input/QuorvaneInputModule.h"

#include "engine/scene/GameObject.h"

namespace Quorvane::EventSystems {

void QuorvaneInputModule::Start() {
    Engine::StandaloneInputModule::Start();
    Engine::EventSystem* system = Engine::EventSystem::current();
    Engine::BaseInputModule* currentModule = system ? system->currentInputModule() : nullptr;
    // Another module of this type wins over the newcomer, and the return keeps the doomed object
    // from being marked to survive scene loads.
    if (dynamic_cast<QuorvaneInputModule*>(currentModule) != nullptr && currentModule != this) {
        Engine::GameObject::Destroy(GetGameObject());
        return;
    }
    // A current module of another type gives way, together with its whole game object.
    if (currentModule != nullptr && currentModule != this)
        Engine::GameObject::Destroy(currentModule->GetGameObject());
    Engine::GameObject::DontDestroyOnLoad(GetGameObject());
    if (Engine::EventSystem* own = GetEventSystem())
        own->UpdateModules();
}

Engine::PointerEventData* QuorvaneInputModule::GetCurrentPointerEventData(Engine::InputButton button) {
    bool pressed = false, released = false;
    return GetMousePointerEventData(button, pressed, released);
}

Engine::PointerEventData* QuorvaneInputModule::GetCurrentPointerEventData(Engine::InputButton button,
                                                                          bool& pressed, bool& released) {
    return GetMousePointerEventData(button, pressed, released);
}

Engine::PointerEventData* QuorvaneInputModule::GetTouchEventData(const Engine::Touch& touch, bool& pressed,
                                                                 bool& released) {
    return GetTouchPointerEventData(touch, pressed, released);
}

bool QuorvaneInputModule::IsPointerOverLayer(Engine::InputButton button, int layerNum) {
    Engine::PointerEventData* data = GetCurrentPointerEventData(button);
    // Missing pointer data and an entered object that is gone both end as null, which answers
    // false.
    Engine::GameObject* entered = data ? data->pointerEnter.Get() : nullptr;
    return entered != nullptr && entered->Layer() == layerNum;
}

}  // namespace Quorvane::EventSystems
