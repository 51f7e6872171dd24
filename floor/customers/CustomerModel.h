#pragma once

#include <memory>
#include <vector>

#include "floor/customers/ICustomerModel.h"
#include "floor/navigation/AgentPath.h"
#include "floor/navigation/IAgentMover.h"
#include "floor/navigation/INavMesh.h"
#include "floor/navigation/INavMeshPath.h"

/// One customer: its walks over the navigation mesh, its pose and its taps.
class CustomerModel final : public ICustomerModel {
public:
    /// Corners a walk can hold; the path object and this buffer are reused by every walk.
    static constexpr int PathBufferSize = 16;
    /// How far from a point the mesh is searched for the nearest walkable place.
    static constexpr float SampleDistance = 10.0f;

    /// Owns the mover, the path object and the animation model; `navMesh` must outlive it.
    CustomerModel(std::unique_ptr<IAgentMover> mover, INavMesh& navMesh, std::unique_ptr<INavMeshPath> path,
                  std::unique_ptr<ICustomerAnimationModel> animation);
    ~CustomerModel() override;
    CustomerModel(const CustomerModel&) = delete;
    CustomerModel& operator=(const CustomerModel&) = delete;

    Engine::Event<Engine::Vector3>& OnPositionChange() override { return mover->OnPositionChange(); }
    Engine::Event<Engine::Quaternion>& OnRotationChange() override { return mover->OnRotationChange(); }
    Engine::Event<>& OnInteracted() override { return interacted; }
    Engine::Event<bool>& OnInteractableChange() override { return interactableChange; }
    Engine::Event<>& OnClicked() override { return clicked; }
    Engine::Vector3 Position() const override { return mover->Position(); }
    Engine::Quaternion Rotation() const override { return mover->Rotation(); }
    bool Interactable() const override { return interactable; }
    void SetInteractable(bool value) override;
    ICustomerAnimationModel& Animation() const override { return *animation; }
    CustomerState State() const override { return state; }
    void SetPosition(Engine::Vector3 position) override;
    void SetRotation(Engine::Quaternion rotation) override;
    void Move(const ICustomerSlot& slot, bool targetOutOfNavmesh,
              ArrivalCallback destinationReached) override;
    void Teleport(const ICustomerSlot& slot, ArrivalCallback destinationReached) override;
    void Interact() override { interacted.Invoke(); }
    void Sit() override;
    void Eat() override;
    void Click() override { clicked.Invoke(); }
    /// Disposes the mover; callbacks of a walk still under way are dropped.
    void Dispose() override;

    /// The path to `target` over the mesh, in the reused buffer.
    AgentPath PathTo(Engine::Vector3 target, bool targetOutOfNavmesh);
    IAgentMover& Mover() const { return *mover; }

private:
    void SetState(CustomerState value);
    Engine::Vector3 Sample(Engine::Vector3 point);

    Engine::Event<> clicked;
    Engine::Event<> interacted;
    Engine::Event<bool> interactableChange;
    std::unique_ptr<ICustomerAnimationModel> animation;
    std::unique_ptr<IAgentMover> mover;
    INavMesh& navMesh;
    std::unique_ptr<INavMeshPath> path;
    // Shared with the path handed to the mover, which keeps it while it walks.
    std::shared_ptr<std::vector<Engine::Vector3>> pathBuffer =
        std::make_shared<std::vector<Engine::Vector3>>(PathBufferSize);
    bool interactable = false;
    CustomerState state = CustomerState::Idle;
    // Set until the customer is disposed; the mover's callbacks do nothing after that.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // The turn and the callback of the latest walk.
    Engine::Quaternion walkTurn = Engine::Quaternion::Identity();
    ArrivalCallback walkArrival;
};
