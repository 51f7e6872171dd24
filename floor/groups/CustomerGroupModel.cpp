/*
 * Runs a group's visit as a state machine, from the line through deciding, ordering and eating to
 * leaving. One countdown routine serves line time, decision time, patience and the delay after
 * anger; each start names the method to run at its end. Patience is kept in remainingCooldown and
 * carries over between states. selectedOrders holds the dishes still awaited, incomingOrders those
 * on their way. Group moves count arrivals in customersArrived and act on the last one.
 * SetGroupSize comes before Initialize, which fills the patience.
 */
#include "floor/groups/CustomerGroupModel.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/constants/Settings.h"
#include "engine/core/Debug.h"
#include "foundation/core/Exceptions.h"
#include "foundation/routines/Yielder.h"

namespace {

std::string Text(bool value) {
    return value ? "True" : "False";
}

// Streams with the default six significant digits: 30 gives "30" and 12.34567 gives "12.3457".
std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

CustomerGroupModel::CustomerGroupModel(int id, MatchColor color, const ICustomerGroupSettings& settings,
                                       const IGeneralBalanceSettings& generalBalanceSettings,
                                       IFastServiceSettings& fastServiceSettings,
                                       Quorvane::ITimeProvider& timeProvider,
                                       IOrderManagerModel& orderManager, ICoroutineRunner& runner,
                                       ICustomerModelFactory& customerFactory,
                                       IAnalyticsManager& analyticsManager, IAnalytics& analytics,
                                       int spawnedOrder)
    : id(id),
      color(color),
      settings(settings),
      generalBalanceSettings(generalBalanceSettings),
      fastServiceSettings(fastServiceSettings),
      timeProvider(timeProvider),
      orderManager(orderManager),
      customerFactory(customerFactory),
      analyticsManager(analyticsManager),
      analytics(analytics),
      cooldownRoutine(&runner),
      spawnedOrder(spawnedOrder) {}

CustomerGroupModel::~CustomerGroupModel() {
    Dispose();
}

// The flag is kept here as well as in the members, because Interact and HandleCustomerInteracted
// test the group's own copy.
void CustomerGroupModel::SetInteractable(bool value) {
    interactable = value;
    for (ICustomerModel* customer : customers)
        customer->SetInteractable(value);
}

void CustomerGroupModel::SetTimerActive(bool value) {
    timerActive = value;
    timerActiveChange.Invoke(value);
}

void CustomerGroupModel::ChangeState(CustomerGroupState value) {
    state = value;
    stateChange.Invoke(value);
}

void CustomerGroupModel::SetRemainingCooldown(float value) {
    const float old = remainingCooldown;
    remainingCooldown = value;
    // Only a rise is announced, as fractions of the full tolerance. With a total of 100, going
    // from 80 to 110 raises (0.8, 1.1), so the fractions can exceed 1.
    if (value > old) {
        const float total = TotalToleranceTime();
        cooldownIncreased.Invoke(old / total, value / total);
    }
}

// ---------------------------------------------------------------------------------------------------
// The countdown

bool CustomerGroupModel::Locked() const {
    // A lock doesn't stop the counting; it keeps Cooldown from running its callback once the time
    // is used up.
    if (cooldownLockedTime <= 0)
        return false;
    switch (state) {
        case CustomerGroupState::Queue:
        case CustomerGroupState::OrderAvailable:
        case CustomerGroupState::WaitingOrder:
        case CustomerGroupState::OrderIncoming:
            return true;
        case CustomerGroupState::Deciding:
            return decidingStateLocked;
        case CustomerGroupState::Eating:
            // While eating, the lock matters only as long as dishes are still awaited.
            return !selectedOrders.empty();
        case CustomerGroupState::Idle:
        case CustomerGroupState::Leaving:
            return false;
    }
    return false;
}

void CustomerGroupModel::StartCooldown(float duration, Phase callback, bool impactTolerance,
                                       bool raiseEvent) {
    // A disposed group has let go of its host; what its last operation would start is dropped.
    if (disposed)
        return;
    cooldownRoutine.Start(Cooldown(duration, callback, impactTolerance, raiseEvent));
    cooldownStart.Invoke();
}

// Counts down in a local variable and, with impactTolerance, copies it to remainingCooldown each
// frame. A change made to remainingCooldown from outside is therefore overwritten unless this
// routine is stopped or restarted. Without impactTolerance the patience stays as it was, as during
// line time and deciding.
Engine::Routine CustomerGroupModel::Cooldown(float duration, Phase callback, bool impactTolerance,
                                             bool raiseEvent) {
    const float total = impactTolerance ? TotalToleranceTime() : duration;
    // The lock is a fraction of the total: with a total of 100 and a lock of 0.2, the patience
    // shown stops falling at 20 while the hidden countdown runs on below it. The floor is computed
    // once per run.
    const float lockFloor = total * cooldownLockedTime;
    float countdown = duration;
    while (true) {
        // The callback may start the next countdown on this same routine, so nothing in this frame
        // is used after it.
        if (countdown <= 0 && !Locked()) {
            (this->*callback)();
            co_return;
        }
        if (impactTolerance)
            SetRemainingCooldown(std::max(countdown, lockFloor));
        if (raiseEvent)
            cooldownUpdate.Invoke(remainingCooldown, total);
        // The boost shortens deciding only: with a multiplier of 2, a decision time of 6 passes in
        // 3.
        const float multiplier = boosting && state == CustomerGroupState::Deciding ? comboMultiplier : 1.0f;
        countdown -= multiplier * timeProvider.DeltaTime();
        co_yield Yielder::Instant;
    }
}

// Continues from the patience left, not from the full tolerance, so time lost in the line still
// counts at the table.
void CustomerGroupModel::StartPatience() {
    StartCooldown(remainingCooldown, &CustomerGroupModel::HandleAngryReaction, true, true);
}

// ---------------------------------------------------------------------------------------------------
// Customers and the line

void CustomerGroupModel::RequireSlots(const Slots& slots) const {
    // Surplus slots are accepted and ignored. Callers check this before they change anything, so a
    // refused call leaves the group as it was.
    if (static_cast<int>(slots.size()) < groupSize) {
        throw Quorvane::ArgumentException("The group of " + std::to_string(groupSize) +
                                          " needs as many slots, not " + std::to_string(slots.size()));
    }
}

// Call it once, since members are appended. ownedCustomers keeps them alive, and customers holds
// plain pointers to the same objects in index order.
void CustomerGroupModel::SetGroupSize(int value) {
    groupSize = value;
    for (int index = 0; index < value; ++index) {
        std::unique_ptr<ICustomerModel> customer = customerFactory.Create(index);
        customer->OnClicked().Add(this, &CustomerGroupModel::HandleCustomerClicked);
        customer->OnInteracted().Add(this, &CustomerGroupModel::HandleCustomerInteracted);
        customers.push_back(customer.get());
        ownedCustomers.push_back(std::move(customer));
    }
}

void CustomerGroupModel::SetNumberOfDishes(int menu, int counter) {
    menuDishes = menu;
    counterDishes = counter;
}

void CustomerGroupModel::Initialize(const Slots& startingPosition) {
    RequireSlots(startingPosition);
    // With QueueFirstOnly the group can't be interacted with until it first reaches the line.
    SetInteractable(!Settings::GameplayVariationSettings::QueueFirstOnly);
    SetTimerActive(false);
    remainingCooldown = TotalToleranceTime();
    for (int i = 0; i < groupSize; ++i) {
        customers[static_cast<size_t>(i)]->SetPosition(startingPosition[static_cast<size_t>(i)]->Position());
        customers[static_cast<size_t>(i)]->SetRotation(startingPosition[static_cast<size_t>(i)]->Rotation());
    }
    ChangeState(CustomerGroupState::Idle);
    initialized.Invoke();
}

// Shared by the walks to the line and to the exit. Each member's arrival calls the phase given as
// template argument, which counts up to groupSize before it acts.
template <CustomerGroupModel::Phase arrival>
void CustomerGroupModel::WalkTo(const Slots& slots) {
    RequireSlots(slots);
    customersArrived = 0;
    moving.Invoke(true);
    // The phase is part of the callback's type, so the callback holds one pointer and is copied without
    // a heap block.
    for (int i = 0; i < groupSize; ++i) {
        customers[static_cast<size_t>(i)]->Move(*slots[static_cast<size_t>(i)], false,
                                                [this](ICustomerModel&) { (this->*arrival)(); });
    }
}

void CustomerGroupModel::MoveToQueuePosition(const Slots& slots) {
    WalkTo<&CustomerGroupModel::HandleQueueArrival>(slots);
}

void CustomerGroupModel::HandleQueueArrival() {
    // In a group of three, the first two arrivals return here and the third goes on.
    if (++customersArrived != groupSize)
        return;
    moving.Invoke(false);
    // Moving up the line keeps the countdown that runs.
    if (state == CustomerGroupState::Queue)
        return;
    SetInteractable(true);
    ChangeState(CustomerGroupState::Queue);
    // The state is set first because Locked reads it. Line time leaves patience untouched: a
    // LineTime of 5 and a tolerance of 60 bring anger after about 65 if nobody intervenes.
    StartCooldown(settings.LineTime(), &CustomerGroupModel::HandleLineTimeOver, false, false);
    startQueueState.Invoke();
}

void CustomerGroupModel::HandleLineTimeOver() {
    SetTimerActive(true);
    StartPatience();
}

void CustomerGroupModel::MoveOutsideRestaurant(const Slots& slots) {
    WalkTo<&CustomerGroupModel::HandleExitArrival>(slots);
}

void CustomerGroupModel::HandleExitArrival() {
    if (++customersArrived != groupSize)
        return;
    moving.Invoke(false);
    customerLeft.Invoke(*this);
}

// Moves no member; it raises the same closing events as a finished walk, so listeners handle both
// exits alike.
void CustomerGroupModel::TeleportOutsideRestaurant() {
    moving.Invoke(false);
    customerLeft.Invoke(*this);
}

// ---------------------------------------------------------------------------------------------------
// Seating and ordering

void CustomerGroupModel::AssignTable(const Slots& slots, MatchColor tableColor) {
    RequireSlots(slots);
    SetInteractable(false);
    // The colour bonus has no upper limit here: 80 left of 100 with a bonus of 0.3 becomes 110.
    // Neutral groups never get it, not even at a neutral table.
    if (color != MatchColor::Neutral && color == tableColor)
        SetRemainingCooldown(remainingCooldown + settings.MatchTimeBonus() * TotalToleranceTime());
    tableAssigned.Invoke(*this);
    // Has to follow the bonus: a countdown still running would write its own lower value over it
    // on the next frame.
    cooldownRoutine.Stop();
    SetTimerActive(false);
    analyticsManager.CustomerPlaced(tableColor == color, spawnedOrder);
    // Reset before the loop, because Teleport calls HandleSeated before it returns.
    customersArrived = 0;
    for (int i = 0; i < groupSize; ++i) {
        customers[static_cast<size_t>(i)]->Teleport(
            *slots[static_cast<size_t>(i)], [this](ICustomerModel& customer) { HandleSeated(customer); });
    }
    // By now the last member has been seated and the group is Deciding; this on-off pair tells the
    // listeners that the group has changed place.
    moving.Invoke(true);
    moving.Invoke(false);
}

void CustomerGroupModel::HandleSeated(ICustomerModel& customer) {
    customer.Sit();
    if (++customersArrived != groupSize)
        return;
    moving.Invoke(false);
    ChangeState(CustomerGroupState::Deciding);
    StartCooldown(generalBalanceSettings.DecisionTime(), &CustomerGroupModel::HandleDecidingOver, false,
                  false);
    startDecidingState.Invoke();
}

// Dishes that can't be ordered are logged and skipped, so selectedOrders may end up shorter than
// the numbers wanted.
void CustomerGroupModel::HandleDecidingOver() {
    for (int i = 0; i < menuDishes; ++i) {
        try {
            selectedOrders.push_back(&orderManager.AddOrder());
        } catch (const std::exception& e) {
            // A stage whose menu has nothing to order must not hold the group at its table for ever.
            Engine::Debug::LogError("[CustomerGroupModel] Group " + std::to_string(id) +
                                    " could not order a dish: " + e.what());
        }
    }
    for (int i = 0; i < counterDishes; ++i) {
        if (IOrderModel* item = orderManager.AddAppliance()) {
            selectedOrders.push_back(item);
        } else {
            Engine::Debug::LogWarning("[CustomerGroupModel] Group " + std::to_string(id) +
                                      " wants a counter product, but the stage offers none.");
        }
    }
    ChangeState(CustomerGroupState::OrderAvailable);
    // A group that wants only counter products has nothing to tell a waiter, so its order is
    // collected at once.
    if (menuDishes != 0) {
        StartPatience();
    } else {
        CollectOrder();
        collectOrderSkipped.Invoke();
    }
    // On the skipped path this comes after startWaitingOrderState, with the state already
    // WaitingOrder.
    startOrderAvailableState.Invoke();
}

const std::vector<IOrderModel*>& CustomerGroupModel::CollectOrder() {
    if (state != CustomerGroupState::OrderAvailable)
        throw Quorvane::InvalidOperationException("Can only Collect Order when state is OrderAvailable");
    ChangeState(CustomerGroupState::WaitingOrder);
    StartPatience();
    startWaitingOrderState.Invoke();
    analyticsManager.TakeOrder(spawnedOrder);
    // This is the live list, not a copy: ReceiveOrder removes dishes from it, and anger and
    // Dispose empty it.
    return selectedOrders;
}

// ---------------------------------------------------------------------------------------------------
// Serving

bool CustomerGroupModel::CanReceiveOrder(const IOrderModel& order) const {
    // Matches by product, not by order object, so a dish cooked for another group fits if the
    // product is the same.
    const OrderProductId product = order.Product().Id();
    return std::any_of(selectedOrders.begin(), selectedOrders.end(),
                       [product](const IOrderModel* awaited) { return awaited->Product().Id() == product; });
}

bool CustomerGroupModel::CanReceiveOrders(const std::vector<IOrderModel*>& orders) const {
    return std::any_of(orders.begin(), orders.end(), [this](const IOrderModel* order) {
        return order != nullptr && CanReceiveOrder(*order);
    });
}

ThresholdSettings CustomerGroupModel::GradeFor(const std::vector<ThresholdSettings>& thresholds,
                                               float ratio) {
    // Takes the first threshold at or below the ratio, so the list must run from high to low. With
    // 0.6 and 0.3, a ratio of 0.45 picks 0.3, and 0.1 falls through to the last entry, also 0.3.
    for (const ThresholdSettings& threshold : thresholds) {
        if (threshold.Value() <= ratio)
            return threshold;
    }
    if (thresholds.empty()) {
        Engine::Debug::LogError(
            "[CustomerGroupModel] No service grade is configured; the group pays its reward.");
        return ThresholdSettings(ServiceQuality::Ok, 0, 1);
    }
    // Below every configured grade: the lowest one.
    return thresholds.back();
}

// Accepts a dish when it is handed over; eating starts later, when its move completes. Returns
// false, with nothing changed, if the product isn't awaited.
bool CustomerGroupModel::ReceiveOrder(IOrderModel& order) {
    if (state != CustomerGroupState::WaitingOrder && state != CustomerGroupState::Eating &&
        state != CustomerGroupState::OrderIncoming) {
        throw Quorvane::InvalidOperationException(
            "Can only Receive Order when state is one of WaitingOrder, Eating, OrderIncoming");
    }
    const OrderProductId product = order.Product().Id();
    auto awaited = std::find_if(selectedOrders.begin(), selectedOrders.end(),
                                [product](const IOrderModel* o) { return o->Product().Id() == product; });
    if (awaited == selectedOrders.end())
        return false;
    // The reward comes from the group's own order, not from the dish delivered. One match is
    // erased per call, so two equal orders need two dishes.
    cumulativeReward += (*awaited)->Reward();
    selectedOrders.erase(awaited);
    order.OnMoveComplete().Add(this, &CustomerGroupModel::HandleOrderArrived);
    incomingOrders.push_back(&order);
    analytics.OnOrderDelivered();
    if (!selectedOrders.empty()) {
        ApplyServeBonus();
    } else {
        // Last awaited dish: the grade is fixed from the patience left now, and
        // CompleteServeSequence later pays by it.
        auto thresholds = fastServiceSettings.Thresholds();
        currentThreshold = GradeFor(thresholds ? *thresholds : std::vector<ThresholdSettings>{},
                                    remainingCooldown / TotalToleranceTime());
        serveSequenceCompleted.Invoke(currentThreshold.Quality(), currentThreshold.BonusMultiplier());
        analyticsManager.DishDelivered(spawnedOrder);
    }
    OrderIncomingStep();
    return true;
}

void CustomerGroupModel::ApplyServeBonus() {
    auto bonus = fastServiceSettings.ServeBonus();
    if (!bonus || !bonus->SurplusEnabled())
        return;
    const float total = TotalToleranceTime();
    const float add = bonus->DishTimeBonus() * total;
    // The bonus fills patience up to the total, but patience already above the total isn't cut
    // back. With a total of 100 and an add of 20, 90 becomes 100 and 120 becomes 140.
    if (remainingCooldown > total)
        SetRemainingCooldown(remainingCooldown + add);
    else
        SetRemainingCooldown(std::min(total, remainingCooldown + add));
}

void CustomerGroupModel::OrderIncomingStep() {
    // A group that is already eating stays in Eating when a further dish is on its way.
    if (state == CustomerGroupState::WaitingOrder) {
        ChangeState(CustomerGroupState::OrderIncoming);
        startOrderIncomingState.Invoke();
    }
    // Patience rests while the dish travels. Stopping also keeps the serve bonus from being
    // overwritten by the old countdown.
    cooldownRoutine.Stop();
}

void CustomerGroupModel::HandleOrderArrived(IOrderModel& order) {
    order.OnMoveComplete().Remove(this, &CustomerGroupModel::HandleOrderArrived);
    std::erase(incomingOrders, &order);
    // A dish that lands after its group was disposed stays with the order manager.
    if (disposed)
        return;
    // The order isn't touched after this call, which hands it back to the manager.
    orderManager.RemoveOrder(order);
    ChangeState(CustomerGroupState::Eating);
    for (ICustomerModel* customer : customers)
        customer->Eat();
    // With nothing left to wait for, patience stays stopped and the group can't turn angry over
    // its meal.
    if (!selectedOrders.empty())
        StartPatience();
    startEatingState.Invoke();
}

void CustomerGroupModel::CompleteServeSequence() {
    cooldownRoutine.Stop();
    // Rounds up, so a multiplier of 1.5 on a collected 25 pays 38.
    const int reward = static_cast<int>(
        std::ceil(currentThreshold.BonusMultiplier() * static_cast<float>(cumulativeReward)));
    rewardGranted.Invoke(reward);
    reaction.Invoke(*this, CustomerReaction::Positive);
    ChangeState(CustomerGroupState::Leaving);
    startLeavingState.Invoke();
}

// ---------------------------------------------------------------------------------------------------
// Anger, pause and lock

void CustomerGroupModel::HandleAngryReaction() {
    // A positive lock suppresses anger altogether, also in states where Locked lets the countdown
    // end.
    if (cooldownLockedTime > 0)
        return;
    // Reported first, with the state in which patience ran out; anger itself doesn't change the
    // state.
    analyticsManager.CustomerLeft(ToString(state), groupSize);
    isAngry = true;
    SetInteractable(false);
    // Emptied before the reaction is raised, so listeners already see no awaited dishes and
    // ReceiveOrder finds no match.
    selectedOrders.clear();
    reaction.Invoke(*this, CustomerReaction::Angry);
    StartCooldown(Settings::CustomerGroupSettings::ANGRY_REACTION_DELAY,
                  &CustomerGroupModel::HandleAngryDelayOver, false, true);
}

void CustomerGroupModel::HandleAngryDelayOver() {
    angryLeaving.Invoke(*this);
}

void CustomerGroupModel::PauseCooldown() {
    // Line time, waiting in the line and deciding can't be paused. Elsewhere the patience left
    // remains in remainingCooldown, where ResumeCooldown picks it up.
    switch (state) {
        case CustomerGroupState::OrderAvailable:
        case CustomerGroupState::WaitingOrder:
        case CustomerGroupState::OrderIncoming:
        case CustomerGroupState::Eating:
            cooldownRoutine.Stop();
            break;
        default:
            break;
    }
}

void CustomerGroupModel::ResumeCooldown() {
    // A running countdown is left alone, so repeated calls don't restart it.
    if (!cooldownRoutine.IsRunning())
        StartPatience();
}

void CustomerGroupModel::StartBoost(float multiplier) {
    comboMultiplier = multiplier;
    boosting = true;
}

void CustomerGroupModel::LockCooldown(float time) {
    // The sign is dropped, so -0.25 locks at a quarter of the total; zero lifts the lock.
    cooldownLockedTime = std::fabs(time);
}

// ---------------------------------------------------------------------------------------------------
// Taps, dump and disposal

void CustomerGroupModel::HandleCustomerClicked() {
    clicked.Invoke(*this);
}

void CustomerGroupModel::HandleCustomerInteracted() {
    // Only interactions pass through this gate; HandleCustomerClicked forwards clicks even when
    // the group isn't interactable.
    if (interactable)
        interacted.Invoke(*this);
}

void CustomerGroupModel::Interact() {
    if (interactable)
        interacted.Invoke(*this);
}

std::string CustomerGroupModel::GetDump() const {
    std::string dump;
    auto line = [&dump](const char* name, const std::string& value) {
        dump += name;
        dump += ": ";
        dump += value;
        dump += '\n';
    };
    line("Id", std::to_string(id));
    line("GroupSize", std::to_string(groupSize));
    line("State", ToString(state));
    line("RemainingOrders", std::to_string(RemainingOrders()));
    line("Interactable", Text(interactable));
    line("DecidingStateLocked", Text(decidingStateLocked));
    line("IsCooldownRoutineRunning", Text(IsCooldownRoutineRunning()));
    line("CooldownLockedTime", Text(cooldownLockedTime));
    line("RemainingCooldown", Text(remainingCooldown));
    line("CooldownRoutine.IsRunning", Text(cooldownRoutine.IsRunning()));
    line("CooldownRoutine.IsRunnerSet", Text(cooldownRoutine.IsRunnerSet()));
    return dump;
}

// Can be called repeatedly; the destructor relies on that. The member objects themselves live
// until the model is destroyed.
void CustomerGroupModel::Dispose() {
    if (disposed)
        return;
    // Set before the clean-up, so that StartCooldown refuses any countdown requested from here on.
    disposed = true;
    // Dishes on their way stay with the order manager, so their events must not keep a handler
    // pointing at this group.
    for (IOrderModel* order : incomingOrders)
        order->OnMoveComplete().Remove(this, &CustomerGroupModel::HandleOrderArrived);
    incomingOrders.clear();
    selectedOrders.clear();
    for (ICustomerModel* customer : customers) {
        customer->OnClicked().Remove(this, &CustomerGroupModel::HandleCustomerClicked);
        customer->OnInteracted().Remove(this, &CustomerGroupModel::HandleCustomerInteracted);
        customer->Dispose();
    }
    cooldownRoutine.Dispose();
}
