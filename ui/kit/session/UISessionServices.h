#pragma once

#include "ui/kit/session/ICamera.h"
#include "ui/kit/session/IUISessionServices.h"

/// The slot of the running session's services; empty while no session runs.
class UISessionServices {
public:
    /// The services of the running session, or null.
    static IUISessionServices* Current() { return current; }
    /// Installed by the session when it starts, cleared (null) when it ends.
    static void SetCurrent(IUISessionServices* services) { current = services; }
    /// The engine camera of the running session's active game camera, or null.
    static Engine::Camera* ActiveEngineCamera() {
        ICamera* active = current != nullptr ? current->ActiveCamera() : nullptr;
        return active != nullptr ? active->Camera() : nullptr;
    }

private:
    static inline IUISessionServices* current = nullptr;
};
