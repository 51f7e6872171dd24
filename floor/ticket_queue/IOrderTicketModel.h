#pragma once

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "foundation/core/IDisposable.h"

class IOrderModel;

/// The card of one dish on its way from a table over the kitchen's board to a stove.
class IOrderTicketModel : public IDisposable {
public:
    virtual Engine::Vector3 Position() const = 0;
    /// Stores the position and raises OnPositionChange, also when it is unchanged.
    virtual void SetPosition(Engine::Vector3 value) = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    /// Stores the rotation and raises OnRotationChange, also when it is unchanged.
    virtual void SetRotation(Engine::Quaternion value) = 0;
    /// The dish the ticket stands for.
    virtual IOrderModel& RegisteredOrder() const = 0;
    virtual Engine::Event<Engine::Vector3>& OnPositionChange() = 0;
    virtual Engine::Event<Engine::Quaternion>& OnRotationChange() = 0;
    /// A flight to the board ended.
    virtual Engine::Event<IOrderTicketModel&>& OnOrderTicketEnqueued() = 0;
    /// A flight to a stove ended.
    virtual Engine::Event<IOrderTicketModel&>& OnOrderTicketAssigned() = 0;
    /// Flies to the board, replacing a flight under way; its first step runs inside the call.
    virtual void MoveToOrderQueue(Engine::Vector3 from, Engine::Vector3 to, Engine::Quaternion rotation,
                                  float duration) = 0;
    /// Flies to a stove, replacing a flight under way; its first step runs inside the call.
    virtual void MoveToWorkstation(Engine::Vector3 from, Engine::Vector3 to, Engine::Quaternion rotation,
                                   float duration) = 0;
    /// Flies from where it is, keeping its rotation; nothing is raised on arrival.
    virtual void Reposition(Engine::Vector3 to, float duration) = 0;
};
