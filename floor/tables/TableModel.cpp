/*
 * Runs one table's life: it seats a group, mirrors the group's progress as its own state, passes
 * orders and dishes through, and collects the payment. The group drives most changes through its
 * events, which the table follows from seating until the group has paid, left or been let go.
 * State changes go through ChangeState, and its listeners may call back into the model, so fields
 * are set before events are raised. Two group pointers are kept: the seated group, and one that
 * has paid but whose final reaction is still awaited.
 */
#include "floor/tables/TableModel.h"

#include <algorithm>
#include <string>

#include "foundation/core/Exceptions.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

namespace {

void RequireState(TableState actual, const char* operation, TableState allowed) {
    if (actual != allowed) {
        throw Quorvane::InvalidOperationException(std::string("Can only ") + operation + " when state is " +
                                                  ToString(allowed));
    }
}

}  // namespace

TableModel::TableModel(int id, IGameSpeedSettings& gameSpeedSettings)
    : id(id), gameSpeedSettings(gameSpeedSettings) {}

TableModel::~TableModel() {
    Dispose();
}

void TableModel::SetCapacity(int value) {
    // Values out of range are moved to the nearest limit instead of refused. The event follows
    // even when the capacity stays the same, unlike in SetColor.
    capacity = std::clamp(value, CustomerCentralSettings().MinTableLevel(),
                          CustomerCentralSettings().MaxTableLevel());
    levelChange.Invoke();
}

void TableModel::SetColor(MatchColor value) {
    if (value == color)
        return;
    color = value;
    colorChange.Invoke();
}

float TableModel::RemainingToleranceRatio() const {
    // A group with no tolerance time would mean a division by zero, so it reads as 0, like an
    // empty table. With 15 left of 60 the ratio is 0.25.
    if (activeCustomer == nullptr || activeCustomer->TotalToleranceTime() == 0)
        return 0;
    return activeCustomer->RemainingCooldown() / activeCustomer->TotalToleranceTime();
}

void TableModel::ChangeState(TableState value) {
    // Stored before the event, since a listener may act on the new state at once, as
    // CollectPayment does in Payment. After such a nested change, the outer event's remaining
    // listeners still receive the outer value.
    state = value;
    stateChange.Invoke(value);
}

void TableModel::Initialize() {
    if (capacity == 0) {
        ChangeState(TableState::NotBuilt);
        return;
    }
    // A group still seated from before is let go of with all its subscriptions.
    LetGoOfGroups();
    Free();
}

// ---------------------------------------------------------------------------------------------------
// Seating and following the group

bool TableModel::AssignCustomer(ICustomerGroupModel& group) {
    if (activeCustomer != nullptr)
        return false;
    // Too large a group is refused with an event, for example three guests at capacity 2, whereas
    // an occupied table refuses silently.
    if (capacity < group.GroupSize()) {
        tableSizeMismatch.Invoke(*this);
        return false;
    }
    // Worked out before the table takes the group's colour further down; afterwards every coloured
    // group would look like a match. Neutral with Neutral does not count.
    const bool wasMatch = color == group.Color() && color != MatchColor::Neutral;
    finalReward = 0;
    activeCustomer = &group;
    // The table listens before AssignTable runs, so events the group raises during that call
    // already reach it.
    AddCustomerListeners(group);
    try {
        group.AssignTable(chairs, color);
    } catch (...) {
        // A scene with fewer chairs than seats: the group stays where it was and the table stays free.
        RemoveAllCustomerListeners(group);
        // A handler may have cleared the pointer during the failed call, so it is reset only if it
        // still names this group.
        if (activeCustomer == &group)
            activeCustomer = nullptr;
        throw;
    }
    // A coloured group recolours the table, while a Neutral one leaves the colour as it was.
    if (group.Color() != MatchColor::Neutral && group.Color() != color) {
        color = group.Color();
        colorChange.Invoke();
    }
    customerAssigned.Invoke(group, wasMatch);
    compatibleOrderSelected.Invoke(false, nullptr);
    return true;
}

void TableModel::AddCustomerListeners(ICustomerGroupModel& group) {
    group.OnStateChange().Add(this, &TableModel::HandleStateChange);
    group.OnRewardGranted().Add(this, &TableModel::HandleRewardGranted);
    group.OnReaction().Add(this, &TableModel::HandleReaction);
    group.OnAngryLeaving().Add(this, &TableModel::HandleAngryLeaving);
    group.OnCooldownUpdate().Add(this, &TableModel::HandleCooldownUpdate);
    group.OnServeSequenceCompleted().Add(this, &TableModel::HandleServeSequenceCompleted);
    group.OnCooldownIncreased().Add(this, &TableModel::HandleCooldownIncreased);
    group.OnCollectOrderSkipped().Add(this, &TableModel::HandleCollectOrderSkipped);
    group.OnCustomerLeft().Add(this, &TableModel::HandleCustomerLeft);
}

// Leaves the angry-leaving and customer-left handlers in place, because an angry group still has
// to report its departure before the table can become free.
void TableModel::RemoveCustomerListeners(ICustomerGroupModel& group) {
    group.OnStateChange().Remove(this, &TableModel::HandleStateChange);
    group.OnRewardGranted().Remove(this, &TableModel::HandleRewardGranted);
    group.OnReaction().Remove(this, &TableModel::HandleReaction);
    group.OnCooldownUpdate().Remove(this, &TableModel::HandleCooldownUpdate);
    group.OnServeSequenceCompleted().Remove(this, &TableModel::HandleServeSequenceCompleted);
    group.OnCooldownIncreased().Remove(this, &TableModel::HandleCooldownIncreased);
    group.OnCollectOrderSkipped().Remove(this, &TableModel::HandleCollectOrderSkipped);
}

void TableModel::RemoveAllCustomerListeners(ICustomerGroupModel& group) {
    RemoveCustomerListeners(group);
    group.OnAngryLeaving().Remove(this, &TableModel::HandleAngryLeaving);
    group.OnCustomerLeft().Remove(this, &TableModel::HandleCustomerLeft);
    // Forgetting the paid group here keeps the pointer from outlasting its subscriptions.
    if (paidCustomer == &group)
        paidCustomer = nullptr;
}

// Does not unsubscribe from the group; callers do that first. The pointer is cleared before the
// event, so a listener of Empty can already seat the next group.
void TableModel::Free() {
    finalReward = 0;
    activeCustomer = nullptr;
    ChangeState(TableState::Empty);
}

void TableModel::HandleStateChange(CustomerGroupState groupState) {
    switch (groupState) {
        case CustomerGroupState::Deciding:
        case CustomerGroupState::OrderAvailable:
        case CustomerGroupState::WaitingOrder:
        case CustomerGroupState::OrderIncoming:
        case CustomerGroupState::Eating:
            // These group states share their values with the table's.
            ChangeState(static_cast<TableState>(groupState));
            break;
        // Other group states leave the table as it is; Payment and AngryCustomer arrive through
        // the reward and the reaction instead.
        default:
            break;
    }
}

void TableModel::HandleRewardGranted(int amount) {
    // Set before the state change, because the payment can be collected inside it and would
    // otherwise pay the old amount.
    finalReward = amount;
    ChangeState(TableState::Payment);
}

void TableModel::HandleReaction(ICustomerGroupModel& group, CustomerReaction reaction) {
    if (reaction == CustomerReaction::Positive) {
        // A satisfied group never leaves angry, so nothing of it is kept; a table still in Payment keeps
        // its reward until collected.
        RemoveAllCustomerListeners(group);
        // A group that has paid reacts after the table was freed, and another may be seated by
        // then, so the pointer is cleared only for the group that reacted.
        if (activeCustomer == &group)
            activeCustomer = nullptr;
        customerReaction.Invoke(CustomerReaction::Positive);
        return;
    }
    // Any reaction other than Positive ends here and is reported as Angry.
    RemoveCustomerListeners(group);
    ChangeState(TableState::AngryCustomer);
    customerReaction.Invoke(CustomerReaction::Angry);
}

void TableModel::HandleAngryLeaving(ICustomerGroupModel& group) {
    RemoveAllCustomerListeners(group);
    // Raised before Free, so listeners still find the group as the active customer.
    customerAngryLeft.Invoke(group);
    Free();
}

void TableModel::HandleCustomerLeft(ICustomerGroupModel& group) {
    // Off the floor its owner may release it at any time. The table's state is left to the reaction
    // under way or to the stage's clear, which follow.
    RemoveAllCustomerListeners(group);
    if (activeCustomer == &group)
        activeCustomer = nullptr;
}

void TableModel::HandleCooldownUpdate(float remaining, float total) {
    cooldownUpdate.Invoke(remaining, total);
}

void TableModel::HandleServeSequenceCompleted(ServiceQuality quality, float multiplier) {
    serveSequenceCompleted.Invoke(quality, multiplier);
}

void TableModel::HandleCooldownIncreased(float previous, float current) {
    customerCooldownIncreased.Invoke(previous, current);
}

void TableModel::HandleCollectOrderSkipped() {
    // A skipped collection raises the same event as a real one, so listeners give the same
    // feedback although no orders are handed out here.
    orderCollected.Invoke();
}

// ---------------------------------------------------------------------------------------------------
// Order, dishes and payment

void TableModel::Interact() {
    if (interactable)
        interacted.Invoke(*this);
}

std::vector<IOrderModel*> TableModel::CollectOrder() {
    RequireState(state, "Collect Order", TableState::OrderAvailable);
    // A group taken off the floor leaves its table to the stage's clear; there is nothing to take.
    if (activeCustomer == nullptr)
        return {};
    std::vector<IOrderModel*> orders = activeCustomer->CollectOrder();
    // The state is not changed here; it moves on when the group reports its own new state.
    orderCollected.Invoke();
    return orders;
}

bool TableModel::CanReceiveOrder(const IOrderModel* order) const {
    return order != nullptr && activeCustomer != nullptr && activeCustomer->CanReceiveOrder(*order);
}

bool TableModel::CanReceiveOrders(const std::vector<IOrderModel*>& orders) const {
    // While the order still waits to be taken no dishes fit, and an empty selection never does.
    // The check for a single dish above does not look at the state.
    return activeCustomer != nullptr && activeCustomer->RemainingOrders() != 0 && !orders.empty() &&
           state != TableState::OrderAvailable && activeCustomer->CanReceiveOrders(orders);
}

bool TableModel::ReceiveOrder(IOrderModel& order) {
    // Calling this in a wrong state is an error and throws, while a dish the group does not accept
    // merely returns false.
    if (state != TableState::WaitingOrder && state != TableState::Eating &&
        state != TableState::OrderIncoming) {
        throw Quorvane::InvalidOperationException(
            "Can only Receive Order when state is one of WaitingOrder, Eating, OrderIncoming");
    }
    if (activeCustomer == nullptr || !activeCustomer->ReceiveOrder(order))
        return false;
    // The dish moves only after the group has accepted it, so a refused one stays where it was.
    order.MoveTo(foodPosition, gameSpeedSettings.MoveOrderToTableDuration());
    orderReceived.Invoke(order);
    return true;
}

void TableModel::CompleteServeSequence() {
    if (activeCustomer != nullptr)
        activeCustomer->CompleteServeSequence();
}

void TableModel::CollectPayment() {
    RequireState(state, "Collect Payment", TableState::Payment);
    // Announced while finalReward still holds the amount, as Free sets it to zero. For a reward of
    // 12, listeners hear 12, then the table turns Empty with 0.
    rewardCollected.Invoke(finalReward);
    if (activeCustomer != nullptr) {
        // Collected inside the table's entry into Payment: the group's satisfied reaction follows its
        // reward within the same call, and is the only thing the table still hears from it.
        RemoveAllCustomerListeners(*activeCustomer);
        activeCustomer->OnReaction().Add(this, &TableModel::HandleReaction);
        // Free clears the active pointer, so this second one lets LetGoOfGroups still find the
        // group if its reaction does not come.
        paidCustomer = activeCustomer;
    }
    Free();
}

// ---------------------------------------------------------------------------------------------------
// Selection highlights and the rest

void TableModel::SelectCustomerGroup(const ICustomerGroupModel* group) {
    if (activeCustomer != nullptr)
        return;
    // No selection sends false, which takes the highlight away. Capacity 4 with a group of three
    // sends true; occupied tables send nothing.
    compatibleCustomerGroupSelected.Invoke(group != nullptr && capacity >= group->GroupSize());
}

void TableModel::SelectOrders(const std::vector<IOrderModel*>& orders) {
    if (activeCustomer == nullptr || activeCustomer->RemainingOrders() == 0)
        return;
    if (!orders.empty() && state != TableState::OrderAvailable)
        compatibleOrderSelected.Invoke(activeCustomer->CanReceiveOrders(orders), orders.front());
    else
        compatibleOrderSelected.Invoke(false, nullptr);
}

void TableModel::SelectOrder(IOrderModel* order) {
    if (activeCustomer == nullptr || activeCustomer->RemainingOrders() == 0)
        return;
    // When nothing can be received the order itself is still passed with false, whereas
    // SelectOrders passes null.
    if (order != nullptr && state != TableState::OrderAvailable)
        compatibleOrderSelected.Invoke(activeCustomer->CanReceiveOrder(*order), order);
    else
        compatibleOrderSelected.Invoke(false, order);
}

void TableModel::PauseCooldown() {
    if (activeCustomer != nullptr)
        activeCustomer->PauseCooldown();
}

void TableModel::ResumeCooldown() {
    if (activeCustomer != nullptr)
        activeCustomer->ResumeCooldown();
}

Engine::Vector3 TableModel::GetTagPosition() const {
    // Four units above the point where dishes arrive.
    return foodPosition + Engine::Vector3{0, 4, 0};
}

// Covers both a seated group and an earlier one whose reaction is pending. It leaves the active
// pointer set, so callers must clear it afterwards.
void TableModel::LetGoOfGroups() {
    if (activeCustomer != nullptr)
        RemoveAllCustomerListeners(*activeCustomer);
    if (paidCustomer != nullptr)
        RemoveAllCustomerListeners(*paidCustomer);
}

// Frees the table without disposing of the group, unlike Dispose.
void TableModel::ResetTable() {
    LetGoOfGroups();
    Free();
}

void TableModel::Dispose() {
    // Remembered before the pointer is cleared. Unsubscribing comes first so that events raised
    // while the group is disposed of do not reach this table, and a second call finds no group and
    // does nothing more.
    ICustomerGroupModel* group = activeCustomer;
    LetGoOfGroups();
    activeCustomer = nullptr;
    if (group != nullptr)
        group->Dispose();
}
