#pragma once

#include "engine/scene/GameObject.h"

namespace Quorvane::UI {

/// Runs the layout below an object once more.
class LayoutResetter {
public:
    /// Enables every layout group and content size fitter on the object and below it (hidden ones
    /// too when asked), then one frame later, on the global routine host, disables every one of them
    /// that still exists.
    static void ResetLayout(Engine::GameObject* gameObject, bool includeInactive);
};

}  // namespace Quorvane::UI
