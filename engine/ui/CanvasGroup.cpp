/*
 * Walks from an object up through its ancestors and lets the first enabled canvas group that
 * objects decide. With no such group, or a null object, the answer is yes.
 */
#include "engine/ui/CanvasGroup.h"

namespace Engine {

namespace {
template <class F>
bool WalkGroups(const GameObject* object, F&& blocks) {
    for (const Transform* t = object ? object->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled())
                continue;
            if (blocks(*g))
                return false;
            // Only noted here, so the remaining groups on the same object are still asked before
            // the walk ends.
            if (g->IgnoreParentGroups())
                stop = true;
        }
        if (stop)
            break;
    }
    return true;
}
}  // namespace

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    return WalkGroups(object, [](const CanvasGroup& g) { return !g.BlocksRaycasts(); });
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    return WalkGroups(object, [](const CanvasGroup& g) { return !g.Interactable(); });
}

}  // namespace Engine
