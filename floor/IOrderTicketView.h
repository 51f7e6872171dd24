#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "foundation/core/IDisposable.h"

namespace Engine {
class Transform;
}

/// The paper ticket of one dish, with the dish's picture.
class IOrderTicketView : public IDisposable {
public:
    virtual Engine::Vector3 Position() const = 0;
    virtual void SetPosition(Engine::Vector3 value) = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    virtual void SetRotation(Engine::Quaternion value) = 0;
    virtual void SetActive(bool active) = 0;
    virtual void SetFoodIcon(const std::string& sprite) = 0;
    /// Re-parents it at the parent's origin, unturned.
    virtual void SetParent(Engine::Transform* parent) = 0;
    /// Destroys it.
    void Dispose() override = 0;
};
