/*
 * Drives one customer through its poses and walks. Move finds a path over the mesh, hands it to
 * the mover and, step by step, goes from Moving to Idle, turns to the slot's rotation and then
 * reports arrival; Teleport reaches the same end at once. Each pose change is passed on to the
 * animation model, and Sit and Eat refuse poses they cannot follow.
 */
#include "floor/customers/CustomerModel.h"

#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "floor/navigation/NavMeshWalk.h"
#include "foundation/core/Exceptions.h"

CustomerModel::CustomerModel(std::unique_ptr<IAgentMover> mover, INavMesh& navMesh,
                             std::unique_ptr<INavMeshPath> path,
                             std::unique_ptr<ICustomerAnimationModel> animation)
    : animation(std::move(animation)), mover(std::move(mover)), navMesh(navMesh), path(std::move(path)) {
    // The members are tested through this->, since the parameters of the same names have already
    // been moved from and are null here.
    if (!this->animation || !this->mover || !this->path)
        throw Quorvane::ArgumentNullException("mover, path and animation");
}

CustomerModel::~CustomerModel() {
    Dispose();
}

void CustomerModel::SetInteractable(bool value) {
    // Setting the value it already has raises no event.
    if (interactable == value)
        return;
    interactable = value;
    interactableChange.Invoke(value);
}

void CustomerModel::SetState(CustomerState value) {
    state = value;
    // Sent even when the pose is unchanged, so a repeated Eat asks for its clip again.
    animation->ChangeState(value);
}

void CustomerModel::SetPosition(Engine::Vector3 position) {
    mover->SetPosition(position);
    // Placing the customer by hand leaves the mover disabled; the next Move enables it again.
    mover->Disable();
}

void CustomerModel::SetRotation(Engine::Quaternion rotation) {
    mover->SetRotation(rotation);
    mover->Disable();
}

Engine::Vector3 CustomerModel::Sample(Engine::Vector3 point) {
    return NavMeshWalk::Sample(navMesh, point);
}

// Writes into the buffer shared with the path last handed to the mover, so a call during a walk
// overwrites that walk's points.
AgentPath CustomerModel::PathTo(Engine::Vector3 target, bool targetOutOfNavmesh) {
    const Engine::Vector3 start = Sample(mover->Position());
    const Engine::Vector3 end = Sample(target);
    std::vector<Engine::Vector3>& buffer = *pathBuffer;
    int length = NavMeshWalk::FillPath(navMesh, *path, start, end,
                                       std::span<Engine::Vector3>(buffer.data(), buffer.size()));
    NavPathStatus status = path->Status();
    // The path ends at the mesh point nearest the target, so a target off the mesh is added as one
    // more corner. With 16 places, a length of 14 becomes 15, while 15 or more leaves the target
    // out and marks the path Partial.
    if (targetOutOfNavmesh) {
        if (length < PathBufferSize - 1)
            buffer[static_cast<size_t>(length++)] = target;
        else
            status = NavPathStatus::Partial;
    }
    return AgentPath(pathBuffer, length, status);
}

void CustomerModel::Move(const ICustomerSlot& slot, bool targetOutOfNavmesh,
                         ArrivalCallback destinationReached) {
    SetState(CustomerState::Moving);
    const AgentPath walk = PathTo(slot.Position(), targetOutOfNavmesh);
    // The walk's turn and callback stay here, so the mover's callbacks hold only the customer and are
    // copied without a heap block. The mover is the customer's own, and a new walk stops the turn of
    // the last one, so they always find the walk they belong to.
    walkTurn = slot.Rotation();
    walkArrival = std::move(destinationReached);
    mover->SetPath(walk, [this] {
        if (!alive)
            return;
        SetState(CustomerState::Idle);
        mover->SmoothRotate(walkTurn, [this] {
            if (!alive || !walkArrival)
                return;
            // A copy: the callback may start the next walk, which replaces the stored one.
            const ArrivalCallback arrival = walkArrival;
            arrival(*this);
        });
    });
    mover->Enable();
}

void CustomerModel::Teleport(const ICustomerSlot& slot, ArrivalCallback destinationReached) {
    // No walk is started and the stored arrival callback is untouched; the given callback runs
    // before Teleport returns.
    SetState(CustomerState::Idle);
    SetPosition(slot.Position());
    SetRotation(slot.Rotation());
    if (destinationReached)
        destinationReached(*this);
}

void CustomerModel::Sit() {
    // Only Moving is refused, so a customer can sit straight from Idle or go back from Eating to
    // Sitting.
    if (state == CustomerState::Moving)
        throw Quorvane::InvalidOperationException("Unable to sit while moving");
    SetState(CustomerState::Sitting);
}

void CustomerModel::Eat() {
    if (state != CustomerState::Sitting && state != CustomerState::Eating)
        throw Quorvane::InvalidOperationException("Unable to eat while not sitting");
    SetState(CustomerState::Eating);
}

void CustomerModel::Dispose() {
    if (!alive)
        return;
    // Cleared before the mover is disposed, so a callback raised during its disposal finds the
    // customer gone and does nothing.
    alive.reset();
    mover->Dispose();
}
