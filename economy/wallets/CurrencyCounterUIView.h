#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

namespace Engine {
class Transform;
}

/// A currency counter of the saga map's top bar: the balance label and the point reward icons fly to.
class CurrencyCounterUIView : public Engine::Behaviour {
public:
    /// Template data.
    void SetCounterParts(Engine::Text* text, Engine::Transform* particlePivot) {
        this->text = text;
        this->particlePivot = particlePivot;
    }
    /// Writes the label.
    void SetText(const std::string& value);
    /// The label's text; empty without a label.
    std::string Text() const;
    /// Where the reward icons land.
    Engine::Transform* ParticlePivot() const { return particlePivot.Get(); }

private:
    Engine::Weak<Engine::Text> text;
    Engine::Weak<Engine::Transform> particlePivot;
};
