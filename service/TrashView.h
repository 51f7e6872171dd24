#pragma once

#include "engine/scene/Behaviour.h"

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

/// The trash bin; a tap on it raises OnClick.
class TrashView final : public Engine::Behaviour {
public:
    Engine::Event<>& OnClick() { return click; }
    /// Where the bin stands in the world.
    Engine::Vector3 Position() const;

private:
    Engine::Event<> click;
};
