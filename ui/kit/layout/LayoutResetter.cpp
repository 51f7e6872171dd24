/*
 * Switches layout components on for one frame and then off again, including those that were
 * already on before the call.
 */
#include "ui/kit/layout/LayoutResetter.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/routines/CoroutineRunner.h"

namespace Quorvane::UI {

void LayoutResetter::ResetLayout(Engine::GameObject* gameObject, bool includeInactive) {
    if (gameObject == nullptr)
        return;
    // Weak handles, because a component can be destroyed before the delayed call runs; the lambda
    // copies the list, since this function has returned by then.
    std::vector<Engine::Weak<Engine::Behaviour>> switched;
    for (Engine::LayoutGroup* group :
         gameObject->GetComponentsInChildren<Engine::LayoutGroup>(includeInactive))
        switched.emplace_back(group);
    for (Engine::ContentSizeFitter* fitter :
         gameObject->GetComponentsInChildren<Engine::ContentSizeFitter>(includeInactive))
        switched.emplace_back(fitter);
    for (auto& handle : switched) {
        if (Engine::Behaviour* b = handle.Get())
            b->SetEnabled(true);
    }
    CoroutineRunner::DelayCallByFrames(1, [switched] {
        for (const auto& handle : switched) {
            if (Engine::Behaviour* b = handle.Get())
                b->SetEnabled(false);
        }
    });
}

}  // namespace Quorvane::UI
