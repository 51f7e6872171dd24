#pragma once

#include "engine/scene/Behaviour.h"

/// A full-screen invisible layer that swallows every touch while it is shown; it can also switch the
/// back key off.
class FullscreenRaycastBlocker : public Engine::Behaviour {
public:
    /// Switches the back key off when `disableBackButton` (on otherwise), then shows the layer.
    void Enable(bool disableBackButton);
    /// Switches the back key on, then hides the layer.
    void Disable();

protected:
    /// Puts its canvas in camera space and hides the layer.
    void Awake() override;
};
