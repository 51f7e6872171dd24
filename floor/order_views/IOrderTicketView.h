#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "foundation/core/IDisposable.h"

namespace Engine {
class Transform;
}

/// The card of one ticket in the scene.
class IOrderTicketView : public IDisposable {
public:
    /// The world position.
    virtual Engine::Vector3 Position() const = 0;
    virtual void SetPosition(Engine::Vector3 value) = 0;
    /// The world rotation.
    virtual Engine::Quaternion Rotation() const = 0;
    virtual void SetRotation(Engine::Quaternion value) = 0;
    /// Shows or hides the card's object.
    virtual void SetActive(bool active) = 0;
    /// The dish's picture on the card.
    virtual void SetFoodIcon(const std::string& sprite) = 0;
    /// Re-parents the card and puts it at the parent's origin, unturned.
    virtual void SetParent(Engine::Transform* parent) = 0;
};
