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
        for (const auto& c : object->Components()) {
            auto* typed = CachedCast<T>(c.get());
            if (typed == nullptr)
                continue;
            const auto* behaviour = CachedCast<const Behaviour>(c.get());
            if (behaviour != nullptr ? behaviour->IsActiveAndEnabled() : object->ActiveInHierarchy())
                out.push_back(typed);
        }
        return out;
    }
};

}  // namespace Engine
