#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "floor/orders/IUpgradableEntity.h"
#include "foundation/core/IDisposable.h"
#include "service/kitchen/IWorkstationModel.h"
#include "service/kitchen/WorkerState.h"

class IOrderModel;
class IOrderTicketModel;

/// One cook: cooks the dish of a ticket at its stove; its level 0 means not hired.
class IWorkerModel : public IUpgradableEntity, public IDisposable {
public:
    /// The dish is finished.
    virtual Engine::Event<IWorkerModel&>& OnOrderComplete() = 0;
    /// Every state change, also to the same state.
    virtual Engine::Event<WorkerState>& OnStateChange() = 0;
    /// A tap on the finished dish.
    virtual Engine::Event<IOrderModel&>& OnOrderInteracted() = 0;
    /// The finished dish was taken.
    virtual Engine::Event<IOrderModel&>& OnOrderCollected() = 0;
    /// The cook was just hired.
    virtual Engine::Event<IWorkerModel&>& OnUnlocked() = 0;
    /// After every stove update: whether the cook is hired.
    virtual Engine::Event<bool>& OnActivated() = 0;
    /// The ticket reached the stove and cooking began.
    virtual Engine::Event<>& OnStartWork() = 0;
    virtual WorkerState State() const = 0;
    /// The cook's index in its map.
    virtual int Id() const = 0;
    /// The dish held, cooking or finished, or null.
    virtual IOrderModel* ActiveOrder() const = 0;
    /// Where the stove's dish stands.
    virtual Engine::Vector3 WorkstationFoodPosition() const = 0;
    /// Initialises the level rules, then sets Idle.
    virtual void Initialize() = 0;
    /// Takes the ticket's dish; an InvalidOperationException unless Idle.
    virtual void AssignOrder(IOrderTicketModel& ticket) = 0;
    /// Hands the finished dish over and becomes Idle.
    virtual IOrderModel* CollectOrder() = 0;
    virtual void SetWorkerId(int id) = 0;
    /// Places the dish on the stove and starts cooking it.
    virtual void StartWork() = 0;
    /// Stores the stove and brings it to the cook's level.
    virtual void SetWorkstation(IWorkstationModel& workstation) = 0;
    /// Drops the dish, becomes Idle and updates the stove.
    virtual void ResetWorker() = 0;
    /// Stores the rush factor, read at every cooking step.
    virtual void UpdateComboSpeed(float comboMultiplier) = 0;
    /// Shows or hides the rush on the stove.
    virtual void SetBoosting(bool boosting) = 0;
    /// The cook's stove, or null before the presentation gave one.
    virtual IWorkstationModel* Workstation() const = 0;
    /// Drops the dish held and forgets the stove, which its owner is about to destroy; raises nothing.
    virtual void ReleaseWorkstation() = 0;
};
