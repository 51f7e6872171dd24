#pragma once

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

/// A picture that shows while a particle effect plays, so an effect that has only its timing is seen:
/// the seating flash in a group's colour that marks a table taking that colour.
class EffectFlash final : public Engine::Behaviour {
public:
    /// The effect followed and the picture shown while it plays (hidden until then).
    void SetParts(Engine::ParticleSystem* effect, Engine::GameObject* picture);

protected:
    void Update() override;

private:
    Engine::Weak<Engine::ParticleSystem> effect;
    Engine::Weak<Engine::GameObject> picture;
};
