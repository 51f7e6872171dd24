#pragma once

#include "world/saga_map/SagaMapUIView.h"

namespace Engine {
class Transform;
}

/// The saga map screen's counters below the top bar (coins, gems, energy) and its popup about missing
/// gems.
struct SagaMapHudTemplates {
    /// Builds them under the screen and names them in `refs`.
    static void Build(Engine::Transform* screen, SagaMapUIView::References& refs);
};
