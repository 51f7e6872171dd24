/*
 * Runs the life of the groups from spawn to removal. A spawned group is stored, subscribed to,
 * announced and put in the line; being seated moves it to the assigned list, and a good reaction,
 * lost patience or a clear leads it to RemoveCustomer. After each change to the line the free
 * places decide whether the spawner goes on or stops, and a boost forces a spawn when the line is
 * empty. Groups report back through events that can nest, so handlers first check that the group
 * is still held and then count their depth. That count keeps removed groups from being freed while
 * their code runs.
 */
#include "floor/waiting_line/CustomerManagerModel.h"

#include <algorithm>

namespace {

// Counts the manager's stay inside a group's event.
class EventScope {
public:
    // The parameter and the member refer to the same counter, so the manager's own depth goes up.
    explicit EventScope(int& depth) : depth(depth) { ++depth; }
    // Runs on early returns too. A good reaction that reports leaving at once takes the depth from
    // 0 to 1 to 2 and back to 0.
    ~EventScope() { --depth; }
    // A copy would count down a second time for a single entry.
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

private:
    int& depth;
};

bool Contains(const std::vector<ICustomerGroupModel*>& list, const ICustomerGroupModel& group) {
    return std::find(list.begin(), list.end(), &group) != list.end();
}

}  // namespace

CustomerManagerModel::CustomerManagerModel(const ICustomerManagerSettings& settings,
                                           ICustomerSpawnerModel& customerSpawner,
                                           ICustomerQueueModel& customerQueue, IComboNotifier& comboNotifier)
    : customerQueue(customerQueue),
      settings(settings),
      customerSpawner(customerSpawner),
      comboNotifier(comboNotifier) {
    customerSpawner.OnCustomerSpawn().Add(this, &CustomerManagerModel::HandleCustomerSpawn);
    customerSpawner.OnWaveStarted().Add(this, &CustomerManagerModel::HandleWaveStarted);
    comboNotifier.OnBoostStarted().Add(this, &CustomerManagerModel::HandleBoostStarted);
    comboNotifier.OnBoostEnded().Add(this, &CustomerManagerModel::HandleBoostEnded);
}

CustomerManagerModel::~CustomerManagerModel() {
    // Its collaborators may be gone already: the groups are only let go of, without events.
    UnsubscribeCollaborators();
    for (const auto& group : groups) {
        Unsubscribe(*group);
        group->Dispose();
    }
}

void CustomerManagerModel::UnsubscribeCollaborators() {
    // Both Dispose() and the destructor come here; the flag lets only the first call touch the
    // collaborators.
    if (!subscribed)
        return;
    subscribed = false;
    customerSpawner.OnCustomerSpawn().Remove(this, &CustomerManagerModel::HandleCustomerSpawn);
    customerSpawner.OnWaveStarted().Remove(this, &CustomerManagerModel::HandleWaveStarted);
    comboNotifier.OnBoostStarted().Remove(this, &CustomerManagerModel::HandleBoostStarted);
    comboNotifier.OnBoostEnded().Remove(this, &CustomerManagerModel::HandleBoostEnded);
}

ICustomerGroupModel* CustomerManagerModel::QueueFirst() const {
    // In manual mode nobody is offered, which also keeps the selection from moving on by itself.
    if (manualQueueSelection)
        return nullptr;
    for (const ICustomerGroupSlotModel* slot : customerQueue.GroupSlots()) {
        // An empty place or a group that cannot be interacted with is passed over. With places
        // holding nothing, a busy A and a ready B, the result is B.
        ICustomerGroupModel* group = slot->ActiveGroup();
        if (group != nullptr && group->Interactable())
            return group;
    }
    return nullptr;
}

int CustomerManagerModel::CustomerCount() const {
    // With 4 in the line, 2 waiting and 3 assigned the count is 9. Groups in the leaving or
    // exiting lists are not added.
    return customerQueue.Count() + static_cast<int>(customerQueue.WaitingGroups().size()) +
           static_cast<int>(assignedCustomers.size());
}

bool CustomerManagerModel::Holds(const ICustomerGroupModel& group) const {
    // Compares addresses only and never reads the group. A group already moved to the removed list
    // is not held, so late events from it are ignored.
    return std::any_of(groups.begin(), groups.end(), [&](const auto& held) { return held.get() == &group; });
}

void CustomerManagerModel::Subscribe(ICustomerGroupModel& group) {
    // Must stay in step with Unsubscribe: a listener added only here would still be called after
    // the group's removal.
    group.OnClicked().Add(this, &CustomerManagerModel::HandleClicked);
    group.OnInteracted().Add(this, &CustomerManagerModel::HandleInteracted);
    group.OnReaction().Add(this, &CustomerManagerModel::HandleReaction);
    group.OnAngryLeaving().Add(this, &CustomerManagerModel::HandleAngryLeaving);
    group.OnCustomerLeft().Add(this, &CustomerManagerModel::HandleCustomerLeft);
    group.OnTableAssigned().Add(this, &CustomerManagerModel::HandleTableAssigned);
    group.OnStartQueueState().Add(this, &CustomerManagerModel::HandleStartQueueState);
    group.OnStartWaitingOrderState().Add(this, &CustomerManagerModel::HandleStartWaitingOrderState);
}

void CustomerManagerModel::Unsubscribe(ICustomerGroupModel& group) {
    group.OnClicked().Remove(this, &CustomerManagerModel::HandleClicked);
    group.OnInteracted().Remove(this, &CustomerManagerModel::HandleInteracted);
    group.OnReaction().Remove(this, &CustomerManagerModel::HandleReaction);
    group.OnAngryLeaving().Remove(this, &CustomerManagerModel::HandleAngryLeaving);
    group.OnCustomerLeft().Remove(this, &CustomerManagerModel::HandleCustomerLeft);
    group.OnTableAssigned().Remove(this, &CustomerManagerModel::HandleTableAssigned);
    group.OnStartQueueState().Remove(this, &CustomerManagerModel::HandleStartQueueState);
    group.OnStartWaitingOrderState().Remove(this, &CustomerManagerModel::HandleStartWaitingOrderState);
}

void CustomerManagerModel::HandleCustomerSpawn(std::shared_ptr<ICustomerGroupModel> group) {
    if (!group)
        return;
    // The reference is taken before the move, which leaves the pointer empty.
    ICustomerGroupModel& added = *group;
    groups.push_back(std::move(group));
    Subscribe(added);
    // Raised before Initialize(), so listeners can build the group's view before it is placed.
    customerAdded.Invoke(added);
    added.Initialize(customerQueue.Origin());
    customerQueue.Enqueue(added);
    SetCustomerBoost(added);
    // Comes after Enqueue(), since listeners answer by asking QueueFirst(), which reads the places
    // of the line.
    customerEnqueued.Invoke(added);
    EvaluateCustomerCapacity();
}

void CustomerManagerModel::HandleWaveStarted() {
    // A new stage: the groups removed during the last one have finished their own events by now.
    if (groupEventDepth == 0)
        removed.clear();
    EvaluateCustomerCapacity();
}

void CustomerManagerModel::EvaluateCustomerCapacity() {
    // With 4 places, a count of 3 lets the spawner go on and a count of 4 stops it.
    if (customerQueue.Count() < customerQueue.Size())
        customerSpawner.Continue();
    else
        customerSpawner.Stop();
    // During a boost an empty line is filled at once instead of waiting for the next regular
    // spawn.
    if (boosting && customerQueue.IsEmpty())
        customerSpawner.ForceSpawn();
}

void CustomerManagerModel::HandleTableAssigned(ICustomerGroupModel& group) {
    if (!Holds(group))
        return;
    EventScope scope(groupEventDepth);
    // One assignment per group is enough; a further one would not run this handler again.
    group.OnTableAssigned().Remove(this, &CustomerManagerModel::HandleTableAssigned);
    // Leaves the line before the listeners are told and the capacity is checked, so both see the
    // freed place.
    customerQueue.Dequeue(group);
    if (!Contains(assignedCustomers, group))
        assignedCustomers.push_back(&group);
    customerAssigned.Invoke(group);
    EvaluateCustomerCapacity();
}

void CustomerManagerModel::HandleReaction(ICustomerGroupModel& group, CustomerReaction reaction) {
    if (!Holds(group))
        return;
    EventScope scope(groupEventDepth);
    // Only a positive reaction ends the visit here. Other reactions are passed on, and an angry
    // exit has its own event.
    if (reaction == CustomerReaction::Positive) {
        if (!Contains(leavingCustomers, group))
            leavingCustomers.push_back(&group);
        std::erase(assignedCustomers, &group);
        // The group reports that it left at once, so it is removed before the reaction is raised.
        group.TeleportOutsideRestaurant();
    }
    // By now HandleCustomerLeft may have removed the group, but the removed list keeps it alive,
    // so the reference is still good.
    customerReaction.Invoke(group, reaction);
}

void CustomerManagerModel::SendOut(ICustomerGroupModel& group, const ICustomerGroupModel::Slots& exit) {
    // Without a way out in the scene the group leaves at once rather than reading a missing place.
    if (static_cast<int>(exit.size()) < group.GroupSize())
        group.TeleportOutsideRestaurant();
    else
        group.MoveOutsideRestaurant(exit);
}

void CustomerManagerModel::HandleAngryLeaving(ICustomerGroupModel& group) {
    if (!Holds(group))
        return;
    EventScope scope(groupEventDepth);
    // The state tells which way out to take: a group in the line uses the line's own exit, and a
    // group that has left it uses the restaurant's.
    if (group.State() == CustomerGroupState::Queue) {
        // The place is given up and the group listed before SendOut(), because a teleport can
        // report leaving before that call returns.
        customerQueue.Dequeue(group);
        exitingCustomers.push_back(&group);
        SendOut(group, customerQueue.Exit());
        return;
    }
    // The check keeps a group from being listed twice if this is raised again.
    if (!Contains(leavingCustomers, group))
        leavingCustomers.push_back(&group);
    std::erase(assignedCustomers, &group);
    SendOut(group, restaurantExit);
}

void CustomerManagerModel::HandleCustomerLeft(ICustomerGroupModel& group) {
    if (!Holds(group))
        return;
    EventScope scope(groupEventDepth);
    // Done before the removal, so the capacity check and listeners that ask for the next group no
    // longer meet this one in the line.
    customerQueue.Dequeue(group);
    RemoveCustomer(group);
}

void CustomerManagerModel::HandleClicked(ICustomerGroupModel& group) {
    if (!Holds(group))
        return;
    EventScope scope(groupEventDepth);
    customerClicked.Invoke(group);
}

void CustomerManagerModel::HandleInteracted(ICustomerGroupModel& group) {
    if (!Holds(group))
        return;
    EventScope scope(groupEventDepth);
    customerInteracted.Invoke(group);
}

void CustomerManagerModel::RemoveCustomer(ICustomerGroupModel& group) {
    // First of all, so nothing the group raises while being disposed comes back here.
    Unsubscribe(group);
    std::erase(assignedCustomers, &group);
    std::erase(leavingCustomers, &group);
    std::erase(exitingCustomers, &group);
    auto held = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.get() == &group; });
    if (held != groups.end()) {
        // Ownership moves over before the group is disposed and announced, so the reference stays
        // valid through both and for callers further up.
        removed.push_back(std::move(*held));
        groups.erase(held);
    }
    group.Dispose();
    customerRemoved.Invoke(group);
    // Last, as a spawn started from here should find the lists already without the group.
    EvaluateCustomerCapacity();
}

void CustomerManagerModel::HandleBoostStarted() {
    // Set first, as the capacity check and SetCustomerBoost both read it.
    boosting = true;
    EvaluateCustomerCapacity();
    UpdateCustomersBoost();
}

void CustomerManagerModel::HandleBoostEnded() {
    boosting = false;
    UpdateCustomersBoost();
}

void CustomerManagerModel::SetCustomerBoost(ICustomerGroupModel& group) {
    if (boosting)
        group.StartBoost(comboNotifier.GetDecisionTimeComboBuff());
    else
        group.EndBoost();
}

void CustomerManagerModel::UpdateCustomersBoost() {
    // The loop goes over a copy, so a group that changes the assigned list while its boost is set
    // does not upset it.
    const std::vector<ICustomerGroupModel*> seated = assignedCustomers;
    for (ICustomerGroupModel* group : seated)
        SetCustomerBoost(*group);
    for (const ICustomerGroupSlotModel* slot : customerQueue.GroupSlots()) {
        if (ICustomerGroupModel* group = slot->ActiveGroup())
            SetCustomerBoost(*group);
    }
    const std::vector<ICustomerGroupModel*> waiting = customerQueue.WaitingGroups();
    for (ICustomerGroupModel* group : waiting)
        SetCustomerBoost(*group);
}

void CustomerManagerModel::ClearCustomers() {
    // The places keep their groups until all are removed, so the capacity checks meanwhile count them.
    for (const ICustomerGroupSlotModel* slot : customerQueue.GroupSlots()) {
        // A place can still name a group that was removed earlier, hence the second check.
        if (ICustomerGroupModel* group = slot->ActiveGroup(); group != nullptr && Holds(*group))
            RemoveCustomer(*group);
    }
    // A copy again, since listeners told of a removal may change the queue.
    const std::vector<ICustomerGroupModel*> waiting = customerQueue.WaitingGroups();
    for (ICustomerGroupModel* group : waiting) {
        if (Holds(*group))
            RemoveCustomer(*group);
    }
    customerQueue.Clear();
    for (auto* list : {&assignedCustomers, &leavingCustomers, &exitingCustomers}) {
        // RemoveCustomer erases the group from all three lists, so each round shortens this one
        // and the loop ends.
        while (!list->empty())
            RemoveCustomer(*list->back());
    }
    // Whatever is left belongs to no list any more; none of them may call back later.
    while (!groups.empty())
        RemoveCustomer(*groups.back());
}

void CustomerManagerModel::Clear() {
    // Switched off first, or a capacity check during the clearing could force a new spawn into an
    // empty line.
    boosting = false;
    customerSpawner.EndSpawn();
    ClearCustomers();
}

void CustomerManagerModel::Dispose() {
    // Cut off before the spawner is disposed and the groups are removed, so neither step can bring
    // a new group in.
    UnsubscribeCollaborators();
    customerSpawner.Dispose();
    ClearCustomers();
}
