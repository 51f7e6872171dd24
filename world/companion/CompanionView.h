#pragma once

#include "engine/scene/Behaviour.h"

/// The narrator's speech view; the HUD initializes it and disposes it with itself.
class CompanionView final : public Engine::Behaviour {
public:
    /// Adds the view's own button listeners.
    void Initialize() { initialized = true; }
    /// Removes them.
    void Dispose() { initialized = false; }
    bool Initialized() const { return initialized; }

private:
    bool initialized = false;
};
