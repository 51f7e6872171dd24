/*
 * Holds a ticket's pose and its order, and declares the flights that change the pose over time.
 * Position and rotation are read and written through one observable pose, whose change events are
 * handed out directly, so listeners hear setter calls and flight steps alike. Two of the moves are
 * told where to start and which rotation to take, while Reposition gets only a target and a
 * duration. The order, the time provider and the runner come from outside.
 */
#pragma once

#include <functional>

#include "floor/ticket_queue/IOrderTicketModel.h"
#include "foundation/core/ObservablePose.h"
#include "foundation/providers/ITimeProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"

/// A ticket with one eased flight at a time on the host's routines.
class OrderTicketModel final : public IOrderTicketModel {
public:
    OrderTicketModel(IOrderModel& order, Quorvane::ITimeProvider& timeProvider, ICoroutineRunner& runner);
    ~OrderTicketModel() override;
    // Not copyable: the events, the pose and the running flight belong to this one object, and a
    // copy would have listeners of its own.
    OrderTicketModel(const OrderTicketModel&) = delete;
    OrderTicketModel& operator=(const OrderTicketModel&) = delete;

    Engine::Vector3 Position() const override { return pose.Position(); }
    void SetPosition(Engine::Vector3 value) override { pose.SetPosition(value); }
    Engine::Quaternion Rotation() const override { return pose.Rotation(); }
    void SetRotation(Engine::Quaternion value) override { pose.SetRotation(value); }
    IOrderModel& RegisteredOrder() const override { return registeredOrder; }
    Engine::Event<Engine::Vector3>& OnPositionChange() override { return pose.OnPositionChange(); }
    Engine::Event<Engine::Quaternion>& OnRotationChange() override { return pose.OnRotationChange(); }
    Engine::Event<IOrderTicketModel&>& OnOrderTicketEnqueued() override { return enqueued; }
    Engine::Event<IOrderTicketModel&>& OnOrderTicketAssigned() override { return assigned; }
    void MoveToOrderQueue(Engine::Vector3 from, Engine::Vector3 to, Engine::Quaternion rotation,
                          float duration) override;
    void MoveToWorkstation(Engine::Vector3 from, Engine::Vector3 to, Engine::Quaternion rotation,
                           float duration) override;
    void Reposition(Engine::Vector3 to, float duration) override;
    /// Stops a flight where it is; nothing is raised.
    void Dispose() override;

private:
    Engine::Routine Move(Engine::Vector3 from, Engine::Vector3 to, Engine::Quaternion startRotation,
                         float duration, Engine::Event<IOrderTicketModel&>* arrival);

    Engine::Event<IOrderTicketModel&> enqueued;
    Engine::Event<IOrderTicketModel&> assigned;
    ObservablePose pose;
    Quorvane::ITimeProvider& timeProvider;
    // Declared after the events and the pose, so it is destroyed before them: members go in
    // reverse order of declaration.
    UniqueCoroutine moveRoutine;
    IOrderModel& registeredOrder;
};
