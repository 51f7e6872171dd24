#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "floor/customers/ICustomerSlot.h"

/// A customer place of the scene; it keeps where its pivot stood when the slot was made.
class CustomerSlot final : public Engine::Behaviour, public ICustomerSlot {
public:
    /// The transform whose place the slot takes (its own when none is set), copied now, as the slot is made.
    void SetPivot(Engine::Transform* value);
    Engine::Vector3 Position() const override { return position; }
    Engine::Quaternion Rotation() const override { return rotation; }
    void SetActive(bool active) override;

protected:
    void Awake() override;

private:
    void CopyPivot();

    Engine::Weak<Engine::Transform> pivot;
    Engine::Vector3 position;
    Engine::Quaternion rotation = Engine::Quaternion::Identity();
};
