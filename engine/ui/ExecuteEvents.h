#pragma once

#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

/// Sends pointer events to the handlers of scene objects.
class ExecuteEvents {
public:
    /// Whether the object has an active, enabled component implementing H.
    template <class H>
    static bool CanHandle(const GameObject* target) {
        if (target == nullptr || target->IsDestroyed())
            return false;
        for (const auto& c : target->Components()) {
            if (CachedCast<H>(c.get()) != nullptr && Eligible(c.get()))
                return true;
        }
        return false;
    }

    /// Calls `method` on every active, enabled component of the object implementing H, in component
    /// order; true when there was at least one.
    template <class H>
    static bool Execute(GameObject* target, PointerEventData& data, void (H::*method)(PointerEventData&)) {
        if (target == nullptr || target->IsDestroyed())
            return false;
        std::vector<Weak<Component>> handlers;
        for (const auto& c : target->Components()) {
            if (CachedCast<H>(c.get()) != nullptr && Eligible(c.get()))
                handlers.emplace_back(c.get());
        }
        for (auto& handle : handlers) {
            Component* c = handle.Get();
            if (c == nullptr || !Eligible(c))
                continue;
            (CachedCast<H>(c)->*method)(data);
        }
        return !handlers.empty();
    }

    /// The object itself or its nearest ancestor that can handle H, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
            if (CanHandle<H>(t->GetGameObject()))
                return t->GetGameObject();
        }
        return nullptr;
    }

    /// Executes on the first object from `root` upwards that handles H; that object, or null.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data,
                                        void (H::*method)(PointerEventData&)) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler != nullptr)
            Execute<H>(handler, data, method);
        return handler;
    }

private:
    static bool Eligible(const Component* c) {
        if (c->IsDestroyed())
            return false;
        // Behaviours take part only while active and enabled; other components while their object is.
        if (CachedCast<const Behaviour>(c) != nullptr)
            return c->IsActiveAndEnabled();
        return c->GetGameObject()->ActiveInHierarchy();
    }
};

}  // namespace Engine
