/*
 * Declares the manager that owns a stage's groups and passes their events on to the rest of the
 * game. Outsiders subscribe here instead of to single groups; the private handlers listen to each
 * group, update the lists and raise the matching event. Ownership lies in the two lists of shared
 * pointers, while the lists of plain pointers only say what stage of its visit a group is in.
 * Spawner, queue and combo notifier are references whose events or state steer the capacity and
 * the boost.
 */
#pragma once

#include <memory>
#include <vector>

#include "floor/IComboNotifier.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "persistence/remote_config/interfaces/restaurant/ICustomerManagerSettings.h"

/// Holds every group of the stage.
///
/// A removed group is disposed at once but let go of only when the next wave starts or the manager
/// goes, so a group removed inside one of its own events (a satisfied group leaves from within its
/// reaction) and the tables that still name it never see it freed.
class CustomerManagerModel final : public ICustomerManagerModel {
public:
    /// Everything given must outlive the manager.
    CustomerManagerModel(const ICustomerManagerSettings& settings, ICustomerSpawnerModel& customerSpawner,
                         ICustomerQueueModel& customerQueue, IComboNotifier& comboNotifier);
    // Unlike Dispose(), this raises no events of the manager and does not touch the queue or
    // dispose the spawner.
    ~CustomerManagerModel() override;
    // Not copyable: groups and collaborators hold this object's address as a listener.
    CustomerManagerModel(const CustomerManagerModel&) = delete;
    CustomerManagerModel& operator=(const CustomerManagerModel&) = delete;

    Engine::Event<ICustomerGroupModel&>& OnCustomerAdded() override { return customerAdded; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerRemoved() override { return customerRemoved; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerAssigned() override { return customerAssigned; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerInteracted() override { return customerInteracted; }
    Engine::Event<ICustomerGroupModel&, CustomerReaction>& OnCustomerReaction() override {
        return customerReaction;
    }
    Engine::Event<ICustomerGroupModel&>& OnCustomerEnqueued() override { return customerEnqueued; }
    Engine::Event<>& OnCustomerReachedQueuePosition() override { return customerReachedQueuePosition; }
    Engine::Event<>& OnCustomerWaitingOrder() override { return customerWaitingOrder; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerClicked() override { return customerClicked; }

    ICustomerGroupModel* QueueFirst() const override;
    ICustomerQueueModel& CustomerQueue() const override { return customerQueue; }
    ICustomerSpawnerModel& CustomerSpawner() const override { return customerSpawner; }
    int CustomerCount() const override;
    // Copies the list. Until it is called the exit is empty, and groups leaving their tables
    // teleport instead of walking.
    void SetupRestaurantExit(const ICustomerGroupModel::Slots& exit) override { restaurantExit = exit; }
    // From here on QueueFirst() returns null, so the next group has to be picked by the player.
    void ActivateManualQueue() override { manualQueueSelection = true; }
    void DeactivateManualQueue() override { manualQueueSelection = false; }
    void Clear() override;
    void Dispose() override;
    /// The balance record the manager was made with.
    const ICustomerManagerSettings& Settings() const { return settings; }

private:
    // Takes a share of the ownership; a null group is ignored.
    void HandleCustomerSpawn(std::shared_ptr<ICustomerGroupModel> group);
    void HandleWaveStarted();
    void HandleBoostStarted();
    void HandleBoostEnded();
    void HandleClicked(ICustomerGroupModel& group);
    void HandleInteracted(ICustomerGroupModel& group);
    void HandleReaction(ICustomerGroupModel& group, CustomerReaction reaction);
    void HandleAngryLeaving(ICustomerGroupModel& group);
    void HandleCustomerLeft(ICustomerGroupModel& group);
    void HandleTableAssigned(ICustomerGroupModel& group);
    // This and the next handler get no group, so they pass the news on without checking Holds().
    void HandleStartQueueState() { customerReachedQueuePosition.Invoke(); }
    void HandleStartWaitingOrderState() { customerWaitingOrder.Invoke(); }

    void Subscribe(ICustomerGroupModel& group);
    void Unsubscribe(ICustomerGroupModel& group);
    // True from the spawn until RemoveCustomer, which is shorter than the group's lifetime.
    bool Holds(const ICustomerGroupModel& group) const;
    // The one way out of the held list while the manager lives. It does not touch the queue, so
    // callers dequeue or clear that themselves.
    void RemoveCustomer(ICustomerGroupModel& group);
    void ClearCustomers();
    // Has to follow each change to the line or the spawner keeps acting on an old count.
    void EvaluateCustomerCapacity();
    void UpdateCustomersBoost();
    void SetCustomerBoost(ICustomerGroupModel& group);
    // Chooses between walking and teleporting by whether the exit has a position for each member.
    void SendOut(ICustomerGroupModel& group, const ICustomerGroupModel::Slots& exit);
    void UnsubscribeCollaborators();

    Engine::Event<ICustomerGroupModel&> customerAdded;
    Engine::Event<ICustomerGroupModel&> customerRemoved;
    Engine::Event<ICustomerGroupModel&> customerAssigned;
    Engine::Event<ICustomerGroupModel&> customerInteracted;
    Engine::Event<ICustomerGroupModel&, CustomerReaction> customerReaction;
    Engine::Event<ICustomerGroupModel&> customerEnqueued;
    Engine::Event<> customerReachedQueuePosition;
    Engine::Event<> customerWaitingOrder;
    Engine::Event<ICustomerGroupModel&> customerClicked;

    // Groups that have a table. They count towards CustomerCount() and get boost changes.
    std::vector<ICustomerGroupModel*> assignedCustomers;
    // Groups on their way out after a good reaction or after losing patience outside the line;
    // they no longer get boost changes.
    std::vector<ICustomerGroupModel*> leavingCustomers;
    // Groups walking from the line to its exit after losing patience.
    std::vector<ICustomerGroupModel*> exitingCustomers;
    // The owner of the living groups. A pointer in the three lists above stays valid because
    // RemoveCustomer clears it from them as the group leaves this list.
    std::vector<std::shared_ptr<ICustomerGroupModel>> groups;
    // Filled by RemoveCustomer and emptied at a wave's start, provided groupEventDepth is 0. These
    // groups are already disposed and unsubscribed.
    std::vector<std::shared_ptr<ICustomerGroupModel>> removed;
    ICustomerQueueModel& customerQueue;
    const ICustomerManagerSettings& settings;
    ICustomerSpawnerModel& customerSpawner;
    IComboNotifier& comboNotifier;
    bool manualQueueSelection = false;
    ICustomerGroupModel::Slots restaurantExit;
    // Kept here so that groups spawned in the middle of a boost get it too.
    bool boosting = false;
    // True from construction, where the collaborators are subscribed to, until they are let go of
    // once.
    bool subscribed = true;
    // Inside a group's event: a removed group may still be running its own code.
    int groupEventDepth = 0;
};

// Hands the manager out by its interface; the caller owns it and must keep all four arguments
// alive longer.
struct CustomerManagerModelFactory {
    static std::unique_ptr<ICustomerManagerModel> Create(const ICustomerManagerSettings& settings,
                                                         ICustomerSpawnerModel& customerSpawner,
                                                         ICustomerQueueModel& customerQueue,
                                                         IComboNotifier& comboNotifier) {
        return std::make_unique<CustomerManagerModel>(settings, customerSpawner, customerQueue,
                                                      comboNotifier);
    }
};
