/*
 * Holds the state of one customer group and publishes its changes through events that outside
 * listeners subscribe to. The plain getters read private fields inline, while Initialize,
 * AssignTable, CollectOrder and ReceiveOrder are the outside steps that take a visit through its
 * CustomerGroupState values. The group owns its customers, but refers to dishes by raw pointer
 * without owning them. Timed phases share a single coroutine member, and their handlers have a
 * common signature so that one can be handed to a countdown as its callback.
 */
#pragma once

#include <memory>
#include <vector>

#include "common/analytics/IAnalytics.h"
#include "common/analytics/IAnalyticsManager.h"
#include "floor/customers/ICustomerModelFactory.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/orders/IOrderManagerModel.h"
#include "foundation/providers/ITimeProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "persistence/remote_config/interfaces/restaurant/ICustomerGroupSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IFastServiceSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IGeneralBalanceSettings.h"

/// A customer group with its state machine and its one countdown (line grace, deciding, patience, angry
/// delay).
///
/// Disposing stops the countdown and lets go of the customers and the dishes under way; a group
/// disposed inside one of its own events finishes that operation (its remaining events still go out)
/// and stays valid until its owner releases it.
class CustomerGroupModel final : public ICustomerGroupModel {
public:
    // The settings, clock, order manager, customer factory and analytics are kept as reference
    // members, so they must outlive the group.
    CustomerGroupModel(int id, MatchColor color, const ICustomerGroupSettings& settings,
                       const IGeneralBalanceSettings& generalBalanceSettings,
                       IFastServiceSettings& fastServiceSettings, Quorvane::ITimeProvider& timeProvider,
                       IOrderManagerModel& orderManager, ICoroutineRunner& runner,
                       ICustomerModelFactory& customerFactory, IAnalyticsManager& analyticsManager,
                       IAnalytics& analytics, int spawnedOrder);
    ~CustomerGroupModel() override;
    // The group owns its customers through unique_ptr and hands out references to its own event
    // members, so it has one identity. Deleting the copies also keeps the compiler from generating
    // moves, which would leave those references pointing at the old object.
    CustomerGroupModel(const CustomerGroupModel&) = delete;
    CustomerGroupModel& operator=(const CustomerGroupModel&) = delete;

    int Id() const override { return id; }
    int GroupSize() const override { return groupSize; }
    MatchColor Color() const override { return color; }
    CustomerGroupState State() const override { return state; }
    // This is the live vector, not a snapshot. Copy it before looping if the loop body can change
    // the group's customers.
    const std::vector<ICustomerModel*>& Customers() const override { return customers; }
    bool Interactable() const override { return interactable; }
    void SetInteractable(bool value) override;
    const std::vector<IOrderModel*>& SelectedOrders() const override { return selectedOrders; }
    int SpawnedOrder() const override { return spawnedOrder; }
    // Derived from the selected dishes, so there is no second counter to keep in step: three
    // entries in selectedOrders give 3. The list of incoming dishes plays no part in the number.
    int RemainingOrders() const override { return static_cast<int>(selectedOrders.size()); }
    bool DecidingStateLocked() const override { return decidingStateLocked; }
    // Sets the flag and raises no event, so code that depends on it has to read
    // DecidingStateLocked.
    void SetDecidingStateLocked(bool value) override { decidingStateLocked = value; }
    // Asks the coroutine itself instead of a separate flag, so the answer can't drift from the
    // routine's real state.
    bool IsCooldownRoutineRunning() const override { return cooldownRoutine.IsRunning(); }
    bool IsAngry() const override { return isAngry; }
    float RemainingCooldown() const override { return remainingCooldown; }
    // Read from the settings at each call. It is not necessarily the length of the current
    // countdown, because StartCooldown takes its own duration.
    float TotalToleranceTime() const override { return settings.ToleranceTime(); }
    bool TimerActive() const override { return timerActive; }
    void SetTimerActive(bool value) override;
    float CooldownLockedTime() const override { return cooldownLockedTime; }

    // Like the accessors below, this returns the member itself, so a listener's subscription lands
    // on this group. The reference is valid only as long as the group is.
    Engine::Event<bool>& OnSelectionChange() override { return selectionChange; }
    Engine::Event<CustomerGroupState>& OnStateChange() override { return stateChange; }
    Engine::Event<>& OnCooldownStart() override { return cooldownStart; }
    // Listeners receive the remaining and the total time. CustomerUIController turns them into the
    // heart's fill: 15 remaining of 60 gives 0.25.
    Engine::Event<float, float>& OnCooldownUpdate() override { return cooldownUpdate; }
    Engine::Event<int>& OnRewardGranted() override { return rewardGranted; }
    Engine::Event<ICustomerGroupModel&, CustomerReaction>& OnReaction() override { return reaction; }
    Engine::Event<ICustomerGroupModel&>& OnAngryLeaving() override { return angryLeaving; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerLeft() override { return customerLeft; }
    Engine::Event<ICustomerGroupModel&>& OnClicked() override { return clicked; }
    Engine::Event<ICustomerGroupModel&>& OnInteracted() override { return interacted; }
    // CustomerUIController destroys the waiting heart on this event, so a listener must not count
    // on the heart still being there.
    Engine::Event<ICustomerGroupModel&>& OnTableAssigned() override { return tableAssigned; }
    Engine::Event<>& OnInitialized() override { return initialized; }
    Engine::Event<>& OnCollectOrderSkipped() override { return collectOrderSkipped; }
    Engine::Event<bool>& OnMoving() override { return moving; }
    Engine::Event<bool>& OnTimerActiveChange() override { return timerActiveChange; }
    Engine::Event<ServiceQuality, float>& OnServeSequenceCompleted() override {
        return serveSequenceCompleted;
    }
    Engine::Event<>& OnStartQueueState() override { return startQueueState; }
    Engine::Event<>& OnStartDecidingState() override { return startDecidingState; }
    Engine::Event<>& OnStartOrderAvailableState() override { return startOrderAvailableState; }
    Engine::Event<>& OnStartOrderIncomingState() override { return startOrderIncomingState; }
    Engine::Event<>& OnStartWaitingOrderState() override { return startWaitingOrderState; }
    Engine::Event<>& OnStartEatingState() override { return startEatingState; }
    Engine::Event<>& OnStartLeavingState() override { return startLeavingState; }
    Engine::Event<float, float>& OnCooldownIncreased() override { return cooldownIncreased; }

    void Initialize(const Slots& startingPosition) override;
    void AssignTable(const Slots& slots, MatchColor tableColor) override;
    /// InvalidOperationException "Can only Collect Order when state is OrderAvailable" in another state.
    const std::vector<IOrderModel*>& CollectOrder() override;
    bool CanReceiveOrder(const IOrderModel& order) const override;
    bool CanReceiveOrders(const std::vector<IOrderModel*>& orders) const override;
    /// InvalidOperationException "Can only Receive Order when state is one of WaitingOrder, Eating,
    /// OrderIncoming" in another state.
    bool ReceiveOrder(IOrderModel& order) override;
    void SetGroupSize(int groupSize) override;
    void MoveToQueuePosition(const Slots& slots) override;
    void MoveOutsideRestaurant(const Slots& slots) override;
    void TeleportOutsideRestaurant() override;
    // The selection is not stored here. Selecting twice raises the event twice, and a listener
    // that subscribes later can't ask the group whether it is selected.
    void Select() override { selectionChange.Invoke(true); }
    void Deselect() override { selectionChange.Invoke(false); }
    void Interact() override;
    void SetNumberOfDishes(int menuDishes, int counterDishes) override;
    void CompleteServeSequence() override;
    void PauseCooldown() override;
    void ResumeCooldown() override;
    void StartBoost(float multiplier) override;
    // Clears the flag alone; comboMultiplier keeps its value.
    void EndBoost() override { boosting = false; }
    void LockCooldown(float time) override;
    // Drops whatever lock time is left by setting it to zero, without starting or stopping the
    // countdown routine itself.
    void UnlockCooldown() override { cooldownLockedTime = 0; }
    std::string GetDump() const override;
    void Dispose() override;

    /// The grade for a remaining-patience ratio: the first threshold at or below it, else the lowest.
    static ThresholdSettings GradeFor(const std::vector<ThresholdSettings>& thresholds, float ratio);

private:
    using Phase = void (CustomerGroupModel::*)();

    void ChangeState(CustomerGroupState value);
    void SetRemainingCooldown(float value);
    // The callback is a Phase, a pointer to a member that takes nothing and returns nothing.
    // HandleLineTimeOver or HandleDecidingOver fits; HandleSeated does not, because it needs the
    // customer.
    void StartCooldown(float duration, Phase callback, bool impactTolerance, bool raiseEvent);
    // The parameters are taken by value because a coroutine's body goes on running after the call
    // that made it has returned, when references to the caller's locals would dangle.
    Engine::Routine Cooldown(float duration, Phase callback, bool impactTolerance, bool raiseEvent);
    // A const query, so asking it can't change the lock or the countdown.
    bool Locked() const;
    void StartPatience();
    void RequireSlots(const Slots& slots) const;
    /// Walks customer i to slot i; `arrival` runs at each customer's arrival.
    template <Phase arrival>
    void WalkTo(const Slots& slots);

    void HandleLineTimeOver();
    void HandleDecidingOver();
    void HandleAngryReaction();
    void HandleAngryDelayOver();
    void HandleQueueArrival();
    void HandleExitArrival();
    void HandleSeated(ICustomerModel& customer);
    void HandleOrderArrived(IOrderModel& order);
    void HandleCustomerClicked();
    void HandleCustomerInteracted();
    void ApplyServeBonus();
    void OrderIncomingStep();

    Engine::Event<bool> selectionChange;
    Engine::Event<CustomerGroupState> stateChange;
    Engine::Event<> cooldownStart;
    Engine::Event<float, float> cooldownUpdate;
    Engine::Event<int> rewardGranted;
    Engine::Event<ICustomerGroupModel&, CustomerReaction> reaction;
    Engine::Event<ICustomerGroupModel&> angryLeaving;
    Engine::Event<ICustomerGroupModel&> customerLeft;
    Engine::Event<ICustomerGroupModel&> clicked;
    Engine::Event<ICustomerGroupModel&> interacted;
    Engine::Event<ICustomerGroupModel&> tableAssigned;
    Engine::Event<> initialized;
    Engine::Event<> collectOrderSkipped;
    Engine::Event<bool> moving;
    Engine::Event<bool> timerActiveChange;
    Engine::Event<ServiceQuality, float> serveSequenceCompleted;
    Engine::Event<> startQueueState;
    Engine::Event<> startDecidingState;
    Engine::Event<> startOrderAvailableState;
    Engine::Event<> startOrderIncomingState;
    Engine::Event<> startWaitingOrderState;
    Engine::Event<> startEatingState;
    Engine::Event<> startLeavingState;
    Engine::Event<float, float> cooldownIncreased;

    int id;
    int groupSize = 0;
    MatchColor color;
    CustomerGroupState state = CustomerGroupState::Idle;
    // Holds the ownership, while the raw list below serves Customers(), whose return type can't be
    // met by a vector of unique_ptr. Declared first, it is destroyed after the raw list.
    std::vector<std::unique_ptr<ICustomerModel>> ownedCustomers;
    std::vector<ICustomerModel*> customers;
    bool decidingStateLocked = false;
    float cooldownLockedTime = 0;
    bool isAngry = false;
    const ICustomerGroupSettings& settings;
    const IGeneralBalanceSettings& generalBalanceSettings;
    IFastServiceSettings& fastServiceSettings;
    Quorvane::ITimeProvider& timeProvider;
    IOrderManagerModel& orderManager;
    ICustomerModelFactory& customerFactory;
    IAnalyticsManager& analyticsManager;
    IAnalytics& analytics;
    // The single slot for the group's countdown. Members are destroyed in reverse order, so it
    // goes before the events and customers declared above it.
    UniqueCoroutine cooldownRoutine;
    int spawnedOrder;
    ThresholdSettings currentThreshold;
    // Raw pointers without ownership: destroying the group does not delete the dishes.
    std::vector<IOrderModel*> selectedOrders;
    // Dishes handed over and still on their way to the table: the group listens to their arrival.
    std::vector<IOrderModel*> incomingOrders;
    bool interactable = false;
    float remainingCooldown = 0;
    int cumulativeReward = 0;
    int customersArrived = 0;
    int menuDishes = 0;
    int counterDishes = 0;
    // Starts off, so a heart whose controller is made before the timer is switched on begins
    // hidden and appears with the timer's change event.
    bool timerActive = false;
    bool boosting = false;
    // One is the neutral value of a factor.
    float comboMultiplier = 1;
    bool disposed = false;
};
