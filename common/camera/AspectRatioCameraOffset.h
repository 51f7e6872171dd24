#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

/// Moves its object by an offset, once when created, on screens taller than the trigger aspect.
/// Set the template data while the object is inactive: the creation step reads it.
class AspectRatioCameraOffset : public Engine::Behaviour {
public:
    /// Whether screen height / screen width exceeds the trigger aspect.
    bool IsUltraWide() const;

    /// Template data.
    void SetTriggerAspect(float value) { triggerAspect = value; }
    void SetCamPosOffset(const Engine::Vector3& value) { camPosOffset = value; }

protected:
    void Awake() override;

private:
    float triggerAspect = 1.8f;
    Engine::Vector3 camPosOffset;
};
