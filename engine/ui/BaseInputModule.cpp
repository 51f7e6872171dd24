/*
 * Makes the event system on the same object, if there is one, re-read its modules whenever an
 * input module is enabled or disabled.
 */
#include "engine/ui/BaseInputModule.h"

#include "engine/scene/GameObject.h"

namespace Engine {

EventSystem* BaseInputModule::GetEventSystem() const {
    return GetComponent<EventSystem>();
}

void BaseInputModule::OnEnable() {
    if (EventSystem* system = GetEventSystem())
        system->UpdateModules();
}

void BaseInputModule::OnDisable() {
    if (EventSystem* system = GetEventSystem())
        system->UpdateModules();
}

}  // namespace Engine
