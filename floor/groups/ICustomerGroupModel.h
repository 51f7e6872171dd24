#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "floor/customers/ICustomerModel.h"
#include "floor/customers/ICustomerSlot.h"
#include "floor/groups/CustomerGroupState.h"
#include "floor/groups/CustomerReaction.h"
#include "floor/groups/ICooldown.h"
#include "floor/orders/IOrderModel.h"
#include "foundation/core/IDisposable.h"
#include "foundation/core/IDumpable.h"
#include "persistence/remote_config/records/FastServiceSettings.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// One party of customers on its visit: line, table, deciding, ordering, being served, paying or leaving
/// angry.
class ICustomerGroupModel : public ICooldown, public IDumpable, public IDisposable {
public:
    using Slots = std::vector<const ICustomerSlot*>;

    virtual int Id() const = 0;
    virtual int GroupSize() const = 0;
    virtual MatchColor Color() const = 0;
    virtual CustomerGroupState State() const = 0;
    virtual const std::vector<ICustomerModel*>& Customers() const = 0;
    virtual bool Interactable() const = 0;
    /// Stores the flag and passes it on to every customer.
    virtual void SetInteractable(bool value) = 0;
    /// The orders the group still awaits.
    virtual const std::vector<IOrderModel*>& SelectedOrders() const = 0;
    /// The group's place in its stage's spawning order, reported to analytics.
    virtual int SpawnedOrder() const = 0;
    virtual int RemainingOrders() const = 0;
    virtual bool DecidingStateLocked() const = 0;
    /// Keeps the deciding phase from ending while the patience lock is set.
    virtual void SetDecidingStateLocked(bool value) = 0;
    /// The group's countdown runs or is being started.
    virtual bool IsCooldownRoutineRunning() const = 0;
    virtual bool IsAngry() const = 0;
    /// Remaining patience in seconds.
    virtual float RemainingCooldown() const = 0;
    /// Full patience in seconds.
    virtual float TotalToleranceTime() const = 0;
    /// Patience drains in the line.
    virtual bool TimerActive() const = 0;
    /// Stores the flag and raises OnTimerActiveChange, also when unchanged.
    virtual void SetTimerActive(bool value) = 0;

    virtual Engine::Event<bool>& OnSelectionChange() = 0;
    /// Every state change, also to the same state.
    virtual Engine::Event<CustomerGroupState>& OnStateChange() = 0;
    /// After a timed phase's routine has been started.
    virtual Engine::Event<>& OnCooldownStart() = 0;
    /// The coins the group pays as it leaves after service.
    virtual Engine::Event<int>& OnRewardGranted() = 0;
    virtual Engine::Event<ICustomerGroupModel&, CustomerReaction>& OnReaction() = 0;
    /// One second after turning angry.
    virtual Engine::Event<ICustomerGroupModel&>& OnAngryLeaving() = 0;
    /// Every customer reached the exit, or the group was taken off the floor at once.
    virtual Engine::Event<ICustomerGroupModel&>& OnCustomerLeft() = 0;
    virtual Engine::Event<ICustomerGroupModel&>& OnClicked() = 0;
    /// A customer or the group was interacted with while interactable.
    virtual Engine::Event<ICustomerGroupModel&>& OnInteracted() = 0;
    virtual Engine::Event<ICustomerGroupModel&>& OnTableAssigned() = 0;
    virtual Engine::Event<>& OnInitialized() = 0;
    /// The group ordered no kitchen dish, so its order was taken without the waiter.
    virtual Engine::Event<>& OnCollectOrderSkipped() = 0;
    virtual Engine::Event<bool>& OnMoving() = 0;
    /// Every assignment of TimerActive.
    virtual Engine::Event<bool>& OnTimerActiveChange() = 0;
    /// The last awaited dish was handed over: the grade and its bonus multiplier.
    virtual Engine::Event<ServiceQuality, float>& OnServeSequenceCompleted() = 0;
    virtual Engine::Event<>& OnStartQueueState() = 0;
    virtual Engine::Event<>& OnStartDecidingState() = 0;
    virtual Engine::Event<>& OnStartOrderAvailableState() = 0;
    virtual Engine::Event<>& OnStartOrderIncomingState() = 0;
    virtual Engine::Event<>& OnStartWaitingOrderState() = 0;
    virtual Engine::Event<>& OnStartEatingState() = 0;
    virtual Engine::Event<>& OnStartLeavingState() = 0;
    /// The remaining patience was raised: (old, new) over TotalToleranceTime.
    virtual Engine::Event<float, float>& OnCooldownIncreased() = 0;

    /// Places the customers at the slots without walking; state Idle.
    virtual void Initialize(const Slots& startingPosition) = 0;
    /// Seats the group at the table's chairs; it then decides.
    virtual void AssignTable(const Slots& slots, MatchColor tableColor) = 0;
    /// Only in OrderAvailable: the waiter takes the order; returns the awaited list itself.
    virtual const std::vector<IOrderModel*>& CollectOrder() = 0;
    /// An awaited order has the dish's product.
    virtual bool CanReceiveOrder(const IOrderModel& order) const = 0;
    /// One of the orders can be received; false for none.
    virtual bool CanReceiveOrders(const std::vector<IOrderModel*>& orders) const = 0;
    /// Takes a dish handed over at the table; false when its product is not awaited.
    virtual bool ReceiveOrder(IOrderModel& order) = 0;
    /// Makes the customers.
    virtual void SetGroupSize(int groupSize) = 0;
    /// Walks the customers to their line places.
    virtual void MoveToQueuePosition(const Slots& slots) = 0;
    /// Walks the customers out.
    virtual void MoveOutsideRestaurant(const Slots& slots) = 0;
    /// Takes the group off the floor at once.
    virtual void TeleportOutsideRestaurant() = 0;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual void Interact() = 0;
    /// How many kitchen dishes and counter products the group orders.
    virtual void SetNumberOfDishes(int menuDishes, int counterDishes) = 0;
    /// Pays and leaves after service.
    virtual void CompleteServeSequence() = 0;
    /// Stops the patience while an order is taken or served.
    virtual void PauseCooldown() = 0;
    /// Restarts the patience from what remains when no countdown runs.
    virtual void ResumeCooldown() = 0;
    virtual void StartBoost(float multiplier) = 0;
    virtual void EndBoost() = 0;
};
