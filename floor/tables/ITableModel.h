#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "floor/customers/ICustomerSlot.h"
#include "floor/groups/CustomerReaction.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/orders/IOrderModel.h"
#include "floor/tables/TableState.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/FastServiceSettings.h"
#include "persistence/remote_config/records/SettingsEnums.h"
#include "ui/controls/IInteractable.h"

/// One table of the restaurant: it seats one group at a time, mirrors the group's progress, hands its
/// order to the waiter, accepts the dishes and holds the payment until it is collected.
class ITableModel : public IInteractable, public IDisposable {
public:
    using Slots = std::vector<const ICustomerSlot*>;

    /// Every state change, also to the state the table already has.
    virtual Engine::Event<TableState>& OnStateChange() = 0;
    /// The seated group's (remaining, total) patience at each step.
    virtual Engine::Event<float, float>& OnCooldownUpdate() = 0;
    /// A tap on the table while it is interactable.
    virtual Engine::Event<ITableModel&>& OnInteracted() = 0;
    /// The payment was collected: its coins.
    virtual Engine::Event<int>& OnRewardCollected() = 0;
    /// A group was seated, and whether its colour matched the table's.
    virtual Engine::Event<ICustomerGroupModel&, bool>& OnCustomerAssigned() = 0;
    /// Whether the seated group accepts the selected dish (none at a seating or a reset).
    virtual Engine::Event<bool, IOrderModel*>& OnCompatibleOrderSelected() = 0;
    /// A dish was accepted and sent onto the table.
    virtual Engine::Event<IOrderModel&>& OnOrderReceived() = 0;
    /// A free table's answer to the selected group: whether it fits.
    virtual Engine::Event<bool>& OnCompatibleCustomerGroupSelected() = 0;
    /// The angry group has set off for the exit.
    virtual Engine::Event<ICustomerGroupModel&>& OnCustomerAngryLeft() = 0;
    /// The order was taken, or the group had only counter items and skipped order taking.
    virtual Engine::Event<>& OnOrderCollected() = 0;
    /// Capacity was set, also to the same value.
    virtual Engine::Event<>& OnLevelChange() = 0;
    /// Color changed.
    virtual Engine::Event<>& OnColorChange() = 0;
    /// A seating was refused because the group has more customers than the table has seats.
    virtual Engine::Event<ITableModel&>& OnTableSizeMismatch() = 0;
    /// The seated group received its last awaited dish: the grade and its reward multiplier.
    virtual Engine::Event<ServiceQuality, float>& OnServeSequenceCompleted() = 0;
    /// The seated group's patience was raised: (old, new) as fractions of its total patience.
    virtual Engine::Event<float, float>& OnCustomerCooldownIncreased() = 0;
    /// After the table followed the seated group's reaction.
    virtual Engine::Event<CustomerReaction>& OnCustomerReaction() = 0;
    /// DeactivateArrow was called.
    virtual Engine::Event<>& OnArrowFeedbackDeactivated() = 0;

    /// 0, 1 or 2, fixed at creation.
    virtual int Id() const = 0;
    /// Seats, 0 to 4.
    virtual int Capacity() const = 0;
    /// Clamps to 0..4, stores and raises OnLevelChange, also when unchanged.
    virtual void SetCapacity(int value) = 0;
    /// The seated group's payment while in Payment, else 0.
    virtual int FinalReward() const = 0;
    virtual TableState State() const = 0;
    /// The seated group, or none; the table does not own it.
    virtual ICustomerGroupModel* ActiveCustomer() const = 0;
    /// The table's own position.
    virtual Engine::Vector3 Position() const = 0;
    /// Where order tickets start.
    virtual Engine::Vector3 OrderOrigin() const = 0;
    /// Where served dishes are put.
    virtual Engine::Vector3 FoodPosition() const = 0;
    virtual MatchColor Color() const = 0;
    /// Stores the colour and raises OnColorChange when it differs.
    virtual void SetColor(MatchColor value) = 0;
    /// The seated group's remaining over total patience; 0 without a group.
    virtual float RemainingToleranceRatio() const = 0;
    /// Where the waiter stands to serve the table.
    virtual Engine::Vector3 WaiterPosition() const = 0;
    /// The seat of each chair.
    virtual const Slots& Chairs() const = 0;

    /// For a stage: NotBuilt without seats, otherwise Empty with no group and no reward.
    virtual void Initialize() = 0;
    /// Seats the group; false when a group is seated or the group does not fit (OnTableSizeMismatch).
    virtual bool AssignCustomer(ICustomerGroupModel& group) = 0;
    /// Stores the chairs' seats.
    virtual void SetupSlots(const Slots& chairs) = 0;
    /// Raises OnInteracted while interactable.
    virtual void Interact() = 0;
    /// Only in OrderAvailable: takes the group's order and returns its dishes and counter items.
    virtual std::vector<IOrderModel*> CollectOrder() = 0;
    /// A dish is given, a group is seated and still wants it.
    virtual bool CanReceiveOrder(const IOrderModel* order) const = 0;
    /// Only in WaitingOrder, Eating or OrderIncoming: hands the dish to the group and sends it onto the
    /// table; false when the group does not want it.
    virtual bool ReceiveOrder(IOrderModel& order) = 0;
    /// Only in Payment: raises OnRewardCollected and frees the table.
    virtual void CollectPayment() = 0;
    /// Answers the selection of one dish (none: nothing selected).
    virtual void SelectOrder(IOrderModel* order) = 0;
    /// Answers the selection of the dishes the waiter carries.
    virtual void SelectOrders(const std::vector<IOrderModel*>& orders) = 0;
    /// A free table answers whether the group (none: nothing selected) fits.
    virtual void SelectCustomerGroup(const ICustomerGroupModel* group) = 0;
    virtual void SetPosition(Engine::Vector3 value) = 0;
    virtual void SetOrderOrigin(Engine::Vector3 value) = 0;
    virtual void SetFoodPosition(Engine::Vector3 value) = 0;
    /// Lets go of the seated group without disposing it and frees the table.
    virtual void ResetTable() = 0;
    /// The seated group pays and leaves after its serve banner.
    virtual void CompleteServeSequence() = 0;
    virtual void SetWaiterPosition(Engine::Vector3 value) = 0;
    /// Forwards to the seated group.
    virtual void ResumeCooldown() = 0;
    /// Forwards to the seated group.
    virtual void PauseCooldown() = 0;
    /// The seated group still awaits dishes, its order was taken and it accepts one of these.
    virtual bool CanReceiveOrders(const std::vector<IOrderModel*>& orders) const = 0;
    /// Where the waiter's action marks for this table are shown: four units above the food position.
    virtual Engine::Vector3 GetTagPosition() const = 0;
    /// Raises OnArrowFeedbackDeactivated.
    virtual void DeactivateArrow() = 0;
};
