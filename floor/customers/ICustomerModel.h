#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "floor/customers/CustomerState.h"
#include "floor/customers/ICustomerAnimationModel.h"
#include "floor/customers/ICustomerSlot.h"
#include "foundation/core/IDisposable.h"

/// One animal of a customer group: walks to slots, sits, eats, and carries its taps to the group.
class ICustomerModel : public IDisposable {
public:
    using ArrivalCallback = std::function<void(ICustomerModel&)>;

    /// The mover's position event.
    virtual Engine::Event<Engine::Vector3>& OnPositionChange() = 0;
    /// The mover's rotation event.
    virtual Engine::Event<Engine::Quaternion>& OnRotationChange() = 0;
    virtual Engine::Event<>& OnInteracted() = 0;
    /// Raised only when the flag changes.
    virtual Engine::Event<bool>& OnInteractableChange() = 0;
    virtual Engine::Event<>& OnClicked() = 0;
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool value) = 0;
    virtual ICustomerAnimationModel& Animation() const = 0;
    virtual CustomerState State() const = 0;
    /// Puts the mover there and disables it.
    virtual void SetPosition(Engine::Vector3 position) = 0;
    /// Turns the mover and disables it.
    virtual void SetRotation(Engine::Quaternion rotation) = 0;
    /// Walks to the slot over the navigation mesh, turns to its rotation, then calls back; with
    /// `targetOutOfNavmesh` the raw slot position ends the path.
    virtual void Move(const ICustomerSlot& slot, bool targetOutOfNavmesh,
                      ArrivalCallback destinationReached) = 0;
    /// Jumps to the slot and calls back before returning.
    virtual void Teleport(const ICustomerSlot& slot, ArrivalCallback destinationReached) = 0;
    virtual void Interact() = 0;
    /// InvalidOperationException "Unable to sit while moving" while walking.
    virtual void Sit() = 0;
    /// InvalidOperationException "Unable to eat while not sitting" unless sitting or eating.
    virtual void Eat() = 0;
    virtual void Click() = 0;
};
