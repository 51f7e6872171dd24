/*
 * Takes ownership of dishes and counter items made by two factories and announces their arrival
 * and removal. New items go through Append, and bulk removal goes through RemoveOrder, so
 * listeners hear of it just as they do of a single one. NewStageSetup sets the limits that later
 * random additions pass to the factories; until then both are 0.
 */
#include "floor/orders/OrderManagerModel.h"

#include <algorithm>

#include "foundation/core/Exceptions.h"

OrderManagerModel::~OrderManagerModel() {
    Dispose();
}

// The order is stored before the event is raised, so a listener already finds it in Orders(). The
// reference survives the move because only the pointer changes hands.
IOrderModel& OrderManagerModel::Append(std::unique_ptr<IOrderModel> order) {
    IOrderModel& added = *order;
    orders.push_back(std::move(order));
    orderAdded.Invoke(added);
    return added;
}

IOrderModel& OrderManagerModel::AddOrder() {
    std::unique_ptr<IOrderModel> order = orderFactory.CreateRandom(availableDishes);
    // Listening starts before Append, so a refusal raised while orderAdded listeners run is
    // already forwarded. Counter items get no such listener.
    order->OnInvalidInteraction().Add(this, &OrderManagerModel::HandleInvalidInteraction);
    return Append(std::move(order));
}

IOrderModel* OrderManagerModel::AddAppliance() {
    std::unique_ptr<IOrderModel> item = applianceFactory.CreateRandom(maxApplianceIndex);
    // With nothing to add, no event is raised and the caller gets null.
    if (!item)
        return nullptr;
    return &Append(std::move(item));
}

IOrderModel* OrderManagerModel::AddAppliance(OrderProductId id) {
    return &Append(applianceFactory.CreateAppliance(id));
}

std::vector<IOrderModel*> OrderManagerModel::AddInitialAppliances() {
    std::vector<IOrderModel*> added;
    for (auto& item : applianceFactory.CreateAllAppliancesAvailable(maxApplianceIndex))
        added.push_back(&Append(std::move(item)));
    return added;
}

void OrderManagerModel::RemoveOrder(IOrderModel& order) {
    order.OnInvalidInteraction().Remove(this, &OrderManagerModel::HandleInvalidInteraction);
    auto it =
        std::find_if(orders.begin(), orders.end(), [&](const auto& held) { return held.get() == &order; });
    if (it == orders.end())
        throw Quorvane::InvalidOperationException("Can only remove an existing OrderModel");
    // Parking the pointer first keeps `order` alive through the erase, the disposal and the event.
    removed.push_back(std::move(*it));
    orders.erase(it);
    order.Dispose();
    orderRemoved.Invoke(order);
}

void OrderManagerModel::RemoveAll() {
    // The removal events of this call's orders have all returned: the earlier ones can go now.
    removed.clear();
    // Testing for emptiness also catches an order that a removal listener adds meanwhile. Working
    // from the back spares the erase any shifting.
    while (!orders.empty())
        RemoveOrder(*orders.back());
}

void OrderManagerModel::Clear() {
    RemoveAll();
}

void OrderManagerModel::NewStageSetup(int applianceIndex, int dishes) {
    RemoveAll();
    maxApplianceIndex = applianceIndex;
    availableDishes = dishes;
}

// The list is a copy, so a caller may remove orders while walking through it.
std::vector<IOrderModel*> OrderManagerModel::Orders() const {
    std::vector<IOrderModel*> live;
    live.reserve(orders.size());
    for (const auto& order : orders)
        live.push_back(order.get());
    return live;
}

// Orders are parked rather than freed, and a second call finds the list empty.
void OrderManagerModel::Dispose() {
    for (auto& order : orders) {
        order->OnInvalidInteraction().Remove(this, &OrderManagerModel::HandleInvalidInteraction);
        order->Dispose();
        removed.push_back(std::move(order));
    }
    orders.clear();
}
