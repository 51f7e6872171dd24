#pragma once

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

/// Where a model stands and how it is turned, telling its listeners about every change: each set
/// raises its event, also with the value already held, so a view that follows the model always ends
/// on the last value set. Starts at the origin, unturned.
class ObservablePose {
public:
    Engine::Vector3 Position() const { return position; }
    void SetPosition(Engine::Vector3 value) {
        position = value;
        positionChange.Invoke(value);
    }
    Engine::Quaternion Rotation() const { return rotation; }
    void SetRotation(Engine::Quaternion value) {
        rotation = value;
        rotationChange.Invoke(value);
    }
    Engine::Event<Engine::Vector3>& OnPositionChange() { return positionChange; }
    Engine::Event<Engine::Quaternion>& OnRotationChange() { return rotationChange; }

private:
    Engine::Event<Engine::Vector3> positionChange;
    Engine::Event<Engine::Quaternion> rotationChange;
    Engine::Vector3 position = Engine::Vector3::Zero();
    Engine::Quaternion rotation = Engine::Quaternion::Identity();
};
