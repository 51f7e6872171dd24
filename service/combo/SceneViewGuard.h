#pragma once

#include <memory>

#include "engine/core/Object.h"

/// Tells a controller whether its view still exists: a view that is a scene object may be destroyed with
/// its scene before the controller goes; any other view lives as long as the controller.
class SceneViewGuard {
public:
    template <class View>
    explicit SceneViewGuard(const View& view) {
        if (const auto* object = dynamic_cast<const Engine::Object*>(&view))
            life = object->Life();
    }
    /// False once the view's scene object has been destroyed.
    bool Alive() const { return !life || !life->destroyed; }

private:
    std::shared_ptr<Engine::ObjectLife> life;
};
