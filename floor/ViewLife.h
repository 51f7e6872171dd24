#pragma once

#include <memory>

#include "engine/core/Object.h"

/// Tells a controller when the scene object behind a view interface has been destroyed, so that it no
/// longer touches it (the scene can go before the controllers are disposed).
class ViewLife {
public:
    ViewLife() = default;
    /// Views that are no scene object count as alive for as long as the controller lives.
    template <class View>
    explicit ViewLife(View& view) {
        if (const auto* object = dynamic_cast<const Engine::Object*>(&view))
            life = object->Life();
    }
    bool Alive() const { return !life || !life->destroyed; }
    const std::shared_ptr<Engine::ObjectLife>& Life() const { return life; }

private:
    std::shared_ptr<Engine::ObjectLife> life;
};
