#pragma once

#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Sizes of a rectangle as its layout elements report them.
class LayoutUtility {
public:
    /// The largest minimum size of the active layout elements on the object (0 without any).
    static float GetMinSize(const RectTransform& rect, int axis);
    /// The largest preferred size, at least the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    /// The largest flexible size (0 without any).
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    /// The components of the type on the object that take part in layout: behaviours while active
    /// and enabled, other components while their object is active.
    template <class T>
    static std::vector<T*> LiveComponents(const GameObject* object) {
        std::vector<T*> out;
        ForEachLive<T>(object, [&out](T* typed) { out.push_back(typed); });
        return out;
    }
    /// Calls `f` with each of them, in the object's order, without collecting them first; one added
    /// meanwhile is left for the next time.
    template <class T, class F>
    static void ForEachLive(const GameObject* object, F&& f) {
        const auto& components = object->Components();
        const std::size_t count = components.size();
        for (std::size_t i = 0; i < count && i < components.size(); ++i) {
            Component* c = components[i].get();
            if (auto* typed = CachedCast<T>(c); typed != nullptr && Live(*object, *c))
                f(typed);
        }
    }
    /// Whether one of them is on the object.
    template <class T>
    static bool HasLive(const GameObject* object) {
        for (const auto& c : object->Components()) {
            if (CachedCast<T>(c.get()) != nullptr && Live(*object, *c))
                return true;
        }
        return false;
    }

private:
    static bool Live(const GameObject& object, const Component& c) {
        const auto* behaviour = CachedCast<const Behaviour>(&c);
        return behaviour != nullptr ? behaviour->IsActiveAndEnabled() : object.ActiveInHierarchy();
    }
};

}  // namespace Engine
