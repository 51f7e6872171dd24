/*
 * Keeps the lists of enabled event systems and raycasters, sorts raycast hits front-most first and
 * drives one input module per frame. Update calls Tick, which goes on only for the current system,
 * picks the first willing module, swaps it in if it changed and lets it process. RaycastAll
 * gathers hits from the active raycasters and orders them with InFront.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/BaseRaycaster.h"

namespace Engine {
namespace {

// Does nothing when the item is absent, so a destructor may call it after OnDisable already has.
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Front-most first: the order the engine's pointer events are meant to see hits in.
bool InFront(const RaycastResult& lhs, const RaycastResult& rhs) {
    const BaseRaycaster* lm = lhs.module.Get();
    const BaseRaycaster* rm = rhs.module.Get();
    // Hits from different raycasters are ranked by camera depth first, but only when both have a
    // camera: depth 1 beats depth 0 whatever the sorting orders are.
    if (lm != rm && lm != nullptr && rm != nullptr) {
        const Camera* lc = lm->EventCamera();
        const Camera* rc = rm->EventCamera();
        if (lc != nullptr && rc != nullptr && lc->Depth() != rc->Depth())
            return lc->Depth() > rc->Depth();
        if (lm->SortOrderPriority() != rm->SortOrderPriority())
            return lm->SortOrderPriority() > rm->SortOrderPriority();
        if (lm->RenderOrderPriority() != rm->RenderOrderPriority())
            return lm->RenderOrderPriority() > rm->RenderOrderPriority();
    }
    if (lhs.sortingOrder != rhs.sortingOrder)
        return lhs.sortingOrder > rhs.sortingOrder;
    // Depths count only under a shared root identity; otherwise the nearer hit wins, and then the
    // lower index.
    if (lhs.depth != rhs.depth && lm != nullptr && rm != nullptr && lm->RootIdentity() == rm->RootIdentity())
        return lhs.depth > rhs.depth;
    if (lhs.distance != rhs.distance)
        return lhs.distance < rhs.distance;
    return lhs.index < rhs.index;
}

}  // namespace

Camera* PointerEventData::pressEventCamera() const {
    const BaseRaycaster* module = pointerPressRaycast.module.Get();
    return module ? module->EventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    const BaseRaycaster* module = pointerCurrentRaycast.module.Get();
    return module ? module->EventCamera() : nullptr;
}

BaseRaycaster::~BaseRaycaster() {
    Erase(raycasters, this);
}

void BaseRaycaster::OnEnable() {
    if (std::find(raycasters.begin(), raycasters.end(), this) == raycasters.end())
        raycasters.push_back(this);
}

void BaseRaycaster::OnDisable() {
    Erase(raycasters, this);
}

EventSystem::~EventSystem() {
    Erase(systems, this);
}

EventSystem* EventSystem::current() {
    for (EventSystem* s : systems) {
        if (s->IsActiveAndEnabled())
            return s;
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    // Joins at the end: if A and B are enabled in that order and A is switched off and on again,
    // the list is B, A and B is current.
    if (std::find(systems.begin(), systems.end(), this) == systems.end())
        systems.push_back(this);
    UpdateModules();
}

void EventSystem::OnDisable() {
    Erase(systems, this);
    // The module is told to stop before the handle is cleared, so the next Tick after re-enabling
    // activates a module afresh.
    if (BaseInputModule* m = currentModule.Get())
        m->DeactivateModule();
    currentModule.Reset();
}

void EventSystem::UpdateModules() {
    modules.clear();
    for (BaseInputModule* m : GetGameObject()->GetComponents<BaseInputModule>()) {
        if (m->IsActiveAndEnabled())
            modules.emplace_back(m);
    }
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    // A raycaster's hit handler may switch raycasters on or off; walk a snapshot.
    std::vector<Weak<BaseRaycaster>> snapshot(BaseRaycaster::All().begin(), BaseRaycaster::All().end());
    for (auto& handle : snapshot) {
        BaseRaycaster* r = handle.Get();
        // An earlier raycaster in this loop may have destroyed or disabled this one.
        if (r == nullptr || !r->IsActiveAndEnabled())
            continue;
        r->Raycast(eventData, results);
    }
    std::stable_sort(results.begin(), results.end(), InFront);
}

void EventSystem::Update() {
    Tick();
}

void EventSystem::Tick() {
    if (current() != this)
        return;
    // One pass per frame: after a direct Tick, the Update of the same frame does nothing. The
    // frame is recorded before the module runs, so a Tick called from inside Process returns here
    // too.
    if (processedFrame == Time::frameCount())
        return;
    processedFrame = Time::frameCount();
    BaseInputModule* chosen = nullptr;
    for (auto& handle : modules) {
        BaseInputModule* m = handle.Get();
        // The list was filtered when it was last read, but a module may have been destroyed or
        // have changed state since.
        if (m != nullptr && m->IsActiveAndEnabled() && m->ShouldActivateModule()) {
            chosen = m;
            break;
        }
    }
    // The old module is deactivated before the new one is activated, and the new one is already
    // current when ActivateModule runs. It also processes input in this same frame.
    if (chosen != currentModule.Get()) {
        if (BaseInputModule* old = currentModule.Get())
            old->DeactivateModule();
        currentModule = chosen;
        if (chosen != nullptr)
            chosen->ActivateModule();
    }
    if (chosen != nullptr)
        chosen->Process();
}

}  // namespace Engine
