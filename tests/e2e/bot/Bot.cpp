/*
 * Picks a player's taps from the state of the restaurant floor, one tap at most per decision. Each
 * frame enters through Update, which first refreshes the first-seen times in Observe and then,
 * once the interval is over, lets Decide try the moves in a fixed order of priority. The Try
 * methods share one pattern: find a candidate, check that it takes taps and has been visible long
 * enough, send the tap through the taps interface and report whether one was made. The waiter's
 * queue events keep a count of unfinished actions, which holds decisions back until the earlier
 * work is over.
 */
#include "tests/e2e/bot/Bot.h"

#include <algorithm>
#include <map>
#include <vector>

#include "floor/central/ICustomerCentralModel.h"
#include "floor/tables/ITableModel.h"
#include "floor/waiting_line/ICustomerInteractionHandler.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "floor/waiting_line/ICustomerQueueModel.h"
#include "service/counter/IApplianceCounterModel.h"
#include "service/kitchen/ITrashModel.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/kitchen/IWorkerModel.h"
#include "service/waiter/IWaiterInteractionHandler.h"
#include "service/waiter/IWaiterModel.h"

namespace {

// Decisions fall on frame boundaries; a frame's float time may land a hair before the interval's end.
constexpr float TimeSlack = 1e-4f;

// Eating counts too, so a group that has begun its meal can still be served and have dishes
// fetched for it.
bool AwaitsDishes(TableState state) {
    return state == TableState::WaitingOrder || state == TableState::OrderIncoming ||
           state == TableState::Eating;
}

// The tables in the order they should be helped: the least patience left first, then by id.
std::vector<ITableModel*> ByUrgency(const std::vector<ITableModel*>& tables) {
    std::vector<ITableModel*> sorted = tables;
    // A stable sort leaves tables with equal patience in the order the floor lists them, so the
    // same floor gives the same choice in each run.
    std::stable_sort(sorted.begin(), sorted.end(), [](const ITableModel* a, const ITableModel* b) {
        return a->RemainingToleranceRatio() < b->RemainingToleranceRatio();
    });
    return sorted;
}

}  // namespace

Bot::Bot(const BotFloor& floor, IFloorTaps& taps, float interval, float reaction)
    : floor(floor), taps(taps), interval(interval), reaction(reaction) {
    // These registrations hold a pointer to this object, so the destructor has to remove the same
    // three handlers.
    floor.waiterActions.OnActionAdded().Add(this, &Bot::HandleActionAdded);
    floor.waiterActions.OnActionExecuted().Add(this, &Bot::HandleActionExecuted);
    floor.waiterActions.OnActionsReset().Add(this, &Bot::HandleActionsReset);
}

Bot::~Bot() {
    floor.waiterActions.OnActionAdded().Remove(this, &Bot::HandleActionAdded);
    floor.waiterActions.OnActionExecuted().Remove(this, &Bot::HandleActionExecuted);
    floor.waiterActions.OnActionsReset().Remove(this, &Bot::HandleActionsReset);
}

void Bot::HandleActionAdded(const WaiterAction&) {
    ++pendingActions;
}

void Bot::HandleActionExecuted() {
    // The floor of zero matters when an action ends that was not counted, such as one reported
    // after a reset. At -1, the next added action would bring the count back to 0 and hide itself.
    pendingActions = std::max(0, pendingActions - 1);
}

void Bot::HandleActionsReset() {
    pendingActions = 0;
}

bool Bot::WaiterFree() const {
    return pendingActions == 0 && floor.waiter.State() == WaiterState::Idle;
}

BotMove Bot::Update(float gameTime) {
    // Observing comes before the interval check, so a target's waiting time starts on the frame it
    // appears and not at the next decision.
    Observe(gameTime);
    // With an interval of 0.1 and a decision at 2.0, the next is due at 2.1; a frame at 2.09995 is
    // accepted because the slack lifts it to 2.10005. The first call decides at once.
    if (started && gameTime + TimeSlack < nextDecision)
        return BotMove::None;
    started = true;
    // Counted from this frame and not from the missed due time, so a long frame causes no burst of
    // catch-up decisions. It also moves on when Decide finds the waiter busy.
    nextDecision = gameTime + interval;
    return Decide();
}

BotMove Bot::Decide() {
    // Returning here leaves the counts alone, so None is counted only when the bot was free to act
    // and found nothing to do.
    if (taps.Pending() || !WaiterFree())
        return BotMove::None;
    BotMove move = BotMove::None;
    if (TryServe())
        move = BotMove::Serve;
    else if (TryFetch())
        move = BotMove::Fetch;
    else if (TryTakeOrder())
        move = BotMove::TakeOrder;
    else
        move = TrySeat();
    // Dumping comes last because it throws food away; even selecting a group goes before it.
    if (move == BotMove::None && TryDump())
        move = BotMove::Dump;
    ++counts[static_cast<int>(move)];
    return move;
}

int Bot::Taps() const {
    int made = 0;
    for (int move = static_cast<int>(BotMove::None) + 1; move < static_cast<int>(counts.size()); ++move)
        made += counts[static_cast<size_t>(move)];
    return made;
}

void Bot::Observe(float gameTime) {
    now = gameTime;
    if (reaction <= 0)
        return;
    // The map is rebuilt from what is visible now, carrying over earlier times. A target missing
    // for one frame drops out and starts its wait again when it returns.
    std::map<Target, float> seen;
    const auto note = [&](const void* target, BotMove move) {
        const Target key{target, move};
        const auto earlier = seenSince.find(key);
        // emplace keeps the first entry, so an item noted for several wishes is stored once.
        seen.emplace(key, earlier != seenSince.end() ? earlier->second : gameTime);
    };
    const std::vector<IOrderModel*>& tray = floor.waiter.FoodTray();
    for (ITableModel* table : floor.customerCentral.Tables()) {
        if (table->State() == TableState::OrderAvailable)
            note(table, BotMove::TakeOrder);
        if (!tray.empty() && AwaitsDishes(table->State()) && table->CanReceiveOrders(tray))
            note(table, BotMove::Serve);
        ICustomerGroupModel* group = table->ActiveCustomer();
        if (group == nullptr || !AwaitsDishes(table->State()))
            continue;
        for (IOrderModel* wish : group->SelectedOrders()) {
            if (IOrderModel* item = ReadyFor(*wish))
                note(item, BotMove::Fetch);
        }
    }
    for (const ICustomerGroupSlotModel* place : floor.customerManager.CustomerQueue().GroupSlots()) {
        const ICustomerGroupModel* group = place->ActiveGroup();
        if (group != nullptr && group->State() == CustomerGroupState::Queue)
            note(group, BotMove::Seat);
    }
    if (!tray.empty())
        note(&floor.waiter, BotMove::Dump);
    seenSince = std::move(seen);
}

bool Bot::Ripe(const void* target, BotMove move) const {
    if (reaction <= 0)
        return true;
    const auto seen = seenSince.find({target, move});
    // With a reaction of 0.5, a target first seen at 10.0 is refused at 10.4 and accepted at 10.5.
    // One that Observe never noted is refused, so with a reaction time Decide depends on Update
    // having run.
    return seen != seenSince.end() && now - seen->second + TimeSlack >= reaction;
}

bool Bot::TryServe() {
    const std::vector<IOrderModel*>& tray = floor.waiter.FoodTray();
    if (tray.empty())
        return false;
    for (ITableModel* table : ByUrgency(floor.customerCentral.Tables())) {
        if (AwaitsDishes(table->State()) && table->Interactable() && table->CanReceiveOrders(tray) &&
            Ripe(table, BotMove::Serve)) {
            taps.TapTable(*table);
            return true;
        }
    }
    return false;
}

bool Bot::TryFetch() {
    if (!floor.waiter.CanCarryFood())
        return false;
    // Each carried item already answers one wish for its product.
    std::map<OrderProductId, int> carried;
    for (const IOrderModel* dish : floor.waiter.FoodTray())
        ++carried[dish->Product().Id()];
    for (ITableModel* table : ByUrgency(floor.customerCentral.Tables())) {
        ICustomerGroupModel* group = table->ActiveCustomer();
        if (group == nullptr || !AwaitsDishes(table->State()))
            continue;
        for (IOrderModel* wish : group->SelectedOrders()) {
            const OrderProductId product = wish->Product().Id();
            // Carried dishes are used up in order of urgency. With one soup on the tray and two
            // tables wanting soup, the first wish uses it up and the second sends the bot for
            // another.
            if (carried[product] > 0) {
                --carried[product];
                continue;
            }
            IOrderModel* item = ReadyFor(*wish);
            if (item != nullptr && item->Interactable() && Ripe(item, BotMove::Fetch)) {
                taps.TapOrder(*item);
                return true;
            }
        }
    }
    return false;
}

bool Bot::TryTakeOrder() {
    for (ITableModel* table : ByUrgency(floor.customerCentral.Tables())) {
        if (table->State() == TableState::OrderAvailable && table->Interactable() &&
            Ripe(table, BotMove::TakeOrder)) {
            taps.TapTable(*table);
            return true;
        }
    }
    return false;
}

BotMove Bot::TrySeat() {
    ICustomerGroupModel* selected = floor.customerSelection.SelectedCustomer();
    // Select and Seat share the group's Seat entry, so a group just selected need not wait out the
    // reaction time again before it is seated.
    if (selected != nullptr && selected->State() == CustomerGroupState::Queue &&
        Ripe(selected, BotMove::Seat)) {
        if (ITableModel* table = FreeTableFor(*selected)) {
            taps.TapTable(*table);
            return BotMove::Seat;
        }
    }
    // The selected group fits no free table: select the first one in the line that does.
    for (const ICustomerGroupSlotModel* place : floor.customerManager.CustomerQueue().GroupSlots()) {
        ICustomerGroupModel* group = place->ActiveGroup();
        if (group == nullptr || group == selected || group->State() != CustomerGroupState::Queue ||
            !group->Interactable() || group->Customers().empty() || !Ripe(group, BotMove::Seat) ||
            FreeTableFor(*group, false) == nullptr)
            continue;
        taps.TapCustomer(*group->Customers().front());
        // Selecting uses up this decision; the table is tapped in a later one, when the group
        // shows up as selected.
        return BotMove::Select;
    }
    return BotMove::None;
}

bool Bot::TryDump() {
    const std::vector<IOrderModel*>& tray = floor.waiter.FoodTray();
    // One dish that a group still wants keeps the whole tray.
    if (tray.empty() || !floor.trash.Interactable() || !Ripe(&floor.waiter, BotMove::Dump) ||
        std::any_of(tray.begin(), tray.end(), [this](const IOrderModel* dish) { return Wanted(*dish); }))
        return false;
    taps.TapTrash(floor.trash, floor.trashWaiterPoint);
    return true;
}

IOrderModel* Bot::ReadyFor(IOrderModel& wish) const {
    const OrderProductId product = wish.Product().Id();
    if (wish.IsAppliance())
        return floor.applianceCounter.GetNextReadyOrder(product);
    if (wish.Ready())
        return &wish;
    const std::vector<IOrderModel*>& tray = floor.waiter.FoodTray();
    for (const IWorkerModel* cook : floor.workers.Workers()) {
        // A dish already on the tray is skipped, as it may still be a cook's active order and
        // would be fetched twice.
        IOrderModel* dish = cook->ActiveOrder();
        if (dish != nullptr && dish->Ready() && dish->Product().Id() == product &&
            std::find(tray.begin(), tray.end(), dish) == tray.end())
            return dish;
    }
    return nullptr;
}

bool Bot::Wanted(const IOrderModel& dish) const {
    for (const ITableModel* table : floor.customerCentral.Tables()) {
        const ICustomerGroupModel* group = table->ActiveCustomer();
        if (group != nullptr && !group->IsAngry() && group->CanReceiveOrder(dish))
            return true;
    }
    return false;
}

ITableModel* Bot::FreeTableFor(const ICustomerGroupModel& group, bool takingTaps) const {
    ITableModel* fitting = nullptr;
    for (ITableModel* table : floor.customerCentral.Tables()) {
        if (table->State() != TableState::Empty || (takingTaps && !table->Interactable()) ||
            table->Capacity() < group.GroupSize())
            continue;
        // For a red group of two, a free blue table for four is only remembered, and a later red
        // table for two wins. Without a colour match the first fitting table is used, however
        // large.
        if (table->Color() == group.Color())
            return table;
        if (fitting == nullptr)
            fitting = table;
    }
    return fitting;
}
