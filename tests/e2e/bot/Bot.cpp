#include "tests/e2e/bot/Bot.h"

#include <algorithm>
#include <map>
#include <vector>

#include "floor/ICustomerCentralModel.h"
#include "floor/ICustomerInteractionHandler.h"
#include "floor/ICustomerManagerModel.h"
#include "floor/ICustomerQueueModel.h"
#include "floor/ITableModel.h"
#include "service/IApplianceCounterModel.h"
#include "service/ITrashModel.h"
#include "service/IWaiterInteractionHandler.h"
#include "service/IWaiterModel.h"

namespace {

// Decisions fall on frame boundaries; a frame's float time may land a hair before the interval's end.
constexpr float TimeSlack = 1e-4f;

bool AwaitsDishes(TableState state) {
    return state == TableState::WaitingOrder || state == TableState::OrderIncoming ||
           state == TableState::Eating;
}

// The tables in the order they should be helped: the least patience left first, then by id.
std::vector<ITableModel*> ByUrgency(const std::vector<ITableModel*>& tables) {
    std::vector<ITableModel*> sorted = tables;
    std::stable_sort(sorted.begin(), sorted.end(), [](const ITableModel* a, const ITableModel* b) {
        return a->RemainingToleranceRatio() < b->RemainingToleranceRatio();
    });
    return sorted;
}

}  // namespace

Bot::Bot(const BotFloor& floor, IFloorTaps& taps, float interval)
    : floor(floor), taps(taps), interval(interval) {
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
    pendingActions = std::max(0, pendingActions - 1);
}

void Bot::HandleActionsReset() {
    pendingActions = 0;
}

bool Bot::WaiterFree() const {
    return pendingActions == 0 && floor.waiter.State() == WaiterState::Idle;
}

BotMove Bot::Update(float gameTime) {
    if (started && gameTime + TimeSlack < nextDecision)
        return BotMove::None;
    started = true;
    nextDecision = gameTime + interval;
    return Decide();
}

BotMove Bot::Decide() {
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
    if (move == BotMove::None && TryDump())
        move = BotMove::Dump;
    ++counts[static_cast<int>(move)];
    return move;
}

bool Bot::TryServe() {
    const std::vector<IOrderModel*>& tray = floor.waiter.FoodTray();
    if (tray.empty())
        return false;
    for (ITableModel* table : ByUrgency(floor.customerCentral.Tables())) {
        if (AwaitsDishes(table->State()) && table->CanReceiveOrders(tray)) {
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
            if (carried[product] > 0) {
                --carried[product];
                continue;
            }
            IOrderModel* item = wish->IsAppliance() ? floor.applianceCounter.GetNextReadyOrder(product)
                                : wish->Ready()     ? wish
                                                    : nullptr;
            if (item != nullptr) {
                taps.TapOrder(*item);
                return true;
            }
        }
    }
    return false;
}

bool Bot::TryTakeOrder() {
    for (ITableModel* table : ByUrgency(floor.customerCentral.Tables())) {
        if (table->State() == TableState::OrderAvailable) {
            taps.TapTable(*table);
            return true;
        }
    }
    return false;
}

BotMove Bot::TrySeat() {
    ICustomerGroupModel* selected = floor.customerSelection.SelectedCustomer();
    if (selected != nullptr && selected->State() == CustomerGroupState::Queue) {
        if (ITableModel* table = FreeTableFor(*selected)) {
            taps.TapTable(*table);
            return BotMove::Seat;
        }
    }
    // The selected group fits no free table: select the first one in the line that does.
    for (const ICustomerGroupSlotModel* place : floor.customerManager.CustomerQueue().GroupSlots()) {
        ICustomerGroupModel* group = place->ActiveGroup();
        if (group == nullptr || group == selected || group->State() != CustomerGroupState::Queue ||
            !group->Interactable() || group->Customers().empty() || FreeTableFor(*group) == nullptr)
            continue;
        taps.TapCustomer(*group->Customers().front());
        return BotMove::Select;
    }
    return BotMove::None;
}

bool Bot::TryDump() {
    const std::vector<IOrderModel*>& tray = floor.waiter.FoodTray();
    if (tray.empty() ||
        std::any_of(tray.begin(), tray.end(), [this](const IOrderModel* dish) { return Wanted(*dish); }))
        return false;
    taps.TapTrash(floor.trash, floor.trashWaiterPoint);
    return true;
}

bool Bot::Wanted(const IOrderModel& dish) const {
    for (const ITableModel* table : floor.customerCentral.Tables()) {
        const ICustomerGroupModel* group = table->ActiveCustomer();
        if (group != nullptr && !group->IsAngry() && group->CanReceiveOrder(dish))
            return true;
    }
    return false;
}

ITableModel* Bot::FreeTableFor(const ICustomerGroupModel& group) const {
    ITableModel* fitting = nullptr;
    for (ITableModel* table : floor.customerCentral.Tables()) {
        if (table->State() != TableState::Empty || table->Capacity() < group.GroupSize())
            continue;
        if (table->Color() == group.Color())
            return table;
        if (fitting == nullptr)
            fitting = table;
    }
    return fitting;
}
