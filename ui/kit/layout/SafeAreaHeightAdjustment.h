#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvane::UI {

/// Raises its own rectangle's bottom edge to the safe area's bottom, once when it starts.
class SafeAreaHeightAdjustment : public Engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace Quorvane::UI
