/*
 * Keeps the stage's counter products stocked, with a list of items per product whose first entry
 * is the front item and whose second is its spare. SetupSlots has to run before NewStageSetup,
 * which fills the places through the order manager. CollectAppliance then takes a front item,
 * moves the spare up and asks for a new one. The lists hold plain pointers to items the order
 * manager hands out, while the places are owned here.
 */
#include "service/counter/ApplianceCounterModel.h"

#include <algorithm>

#include "foundation/core/Exceptions.h"

ApplianceCounterModel::ApplianceCounterModel(IOrderSlotFactory& slotFactory, IOrderManagerModel& orderManager)
    : slotFactory(slotFactory), orderManager(orderManager) {}

ApplianceCounterModel::~ApplianceCounterModel() {
    Dispose();
}

void ApplianceCounterModel::SetupSlots(const std::vector<const IOrderTicketPivot*>& slots) {
    // Clearing destroys the old places, but the product lists stay as they are until Clear or the
    // next stage set-up.
    applianceSlots.clear();
    for (const IOrderTicketPivot* pivot : slots)
        applianceSlots.push_back(slotFactory.Create(pivot->Position(), pivot->Rotation()));
}

void ApplianceCounterModel::PutAt(IOrderModel& item, IOrderSlot& place) {
    item.SetPosition(place.Position());
    place.PlaceOrder(item);
    item.OnInteracted().Add(this, &ApplianceCounterModel::HandleInteracted);
}

void ApplianceCounterModel::NewStageSetup() {
    Clear();
    const std::vector<IOrderModel*> fronts = orderManager.AddInitialAppliances();
    // Checked after Clear and before anything is placed, so a throw leaves the counter empty. With
    // 3 places, 4 products throw, while 2 products leave the third place free.
    if (fronts.size() > applianceSlots.size()) {
        throw Quorvane::InvalidOperationException("The counter has " + std::to_string(applianceSlots.size()) +
                                                  " places for " + std::to_string(fronts.size()) +
                                                  " appliance products");
    }
    for (size_t i = 0; i < fronts.size(); ++i) {
        IOrderModel& front = *fronts[i];
        IOrderSlot& place = *applianceSlots[i];
        const OrderProductId id = front.Product().Id();
        // The front item goes in before the spare: a place keeps the item it already holds, so the
        // spare shares the position without becoming the place's order.
        PutAt(front, place);
        IOrderModel* spare = orderManager.AddAppliance(id);
        if (spare != nullptr)
            PutAt(*spare, place);
        // Without a spare the list holds the front item alone, and the product runs out once that
        // item is collected.
        readyAppliances[id] =
            spare != nullptr ? std::vector<IOrderModel*>{&front, spare} : std::vector<IOrderModel*>{&front};
        front.SetInteractable(true);
        applianceAdded.Invoke(front);
    }
}

std::vector<IOrderModel*> ApplianceCounterModel::GetReadyOrders(OrderProductId id) const {
    auto found = readyAppliances.find(id);
    return found != readyAppliances.end() ? found->second : std::vector<IOrderModel*>{};
}

IOrderModel* ApplianceCounterModel::GetNextReadyOrder(OrderProductId id) const {
    auto found = readyAppliances.find(id);
    // A product whose last item was collected keeps its key with an empty list, so finding the key
    // is not enough.
    return found != readyAppliances.end() && !found->second.empty() ? found->second.front() : nullptr;
}

std::vector<IOrderModel*> ApplianceCounterModel::GetReadyOrdersCatalog() const {
    std::vector<IOrderModel*> items;
    for (const auto& place : applianceSlots) {
        // Empty places are skipped, so an index in the result need not be the index of a place.
        if (IOrderModel* item = place->Order())
            items.push_back(item);
    }
    return items;
}

void ApplianceCounterModel::CollectAppliance(IOrderModel& appliance) {
    const OrderProductId id = appliance.Product().Id();
    auto found = readyAppliances.find(id);
    // Checked before anything changes, so a spare or a foreign item is refused with the counter
    // intact.
    if (found == readyAppliances.end() || found->second.empty() || found->second.front() != &appliance)
        throw Quorvane::InvalidOperationException(
            "The item is not the front item of its product on the counter");
    appliance.Collect();
    // The place is found by product, not by item, which relies on a product standing at one place.
    auto place = std::find_if(applianceSlots.begin(), applianceSlots.end(), [&](const auto& slot) {
        return slot->Order() != nullptr && slot->Order()->Product().Id() == id;
    });
    if (place != applianceSlots.end())
        (*place)->RemoveOrder();
    appliance.OnInteracted().Remove(this, &ApplianceCounterModel::HandleInteracted);
    appliance.SetInteractable(false);
    std::vector<IOrderModel*>& items = found->second;
    items.erase(items.begin());
    // From the list [A, B], collecting A leaves [B]; B takes the emptied place and becomes
    // tappable, and a new C joins behind it, giving [B, C]. B is already listened to since it was
    // a spare, so it needs only PlaceOrder, not PutAt.
    if (!items.empty() && place != applianceSlots.end()) {
        IOrderModel& spare = *items.front();
        (*place)->PlaceOrder(spare);
        spare.SetInteractable(true);
        if (IOrderModel* next = orderManager.AddAppliance(id)) {
            PutAt(*next, **place);
            items.push_back(next);
        }
    }
    // Raised last, so a listener that asks for the next ready item already gets the former spare.
    applianceRemoved.Invoke(appliance);
}

void ApplianceCounterModel::Clear() {
    // The items may be gone already (the order manager removes every order at a stage set-up), so they
    // are only forgotten here.
    readyAppliances.clear();
    for (const auto& place : applianceSlots)
        place->RemoveOrder();
}

void ApplianceCounterModel::StopListeningAll() {
    for (auto& [id, items] : readyAppliances) {
        for (IOrderModel* item : items)
            item->OnInteracted().Remove(this, &ApplianceCounterModel::HandleInteracted);
    }
}

void ApplianceCounterModel::Dispose() {
    // The lists are the record of which items are listened to, so unsubscribing has to come before
    // they are emptied. A second Dispose finds them empty and does nothing.
    StopListeningAll();
    for (auto& [id, items] : readyAppliances)
        items.clear();
    readyAppliances.clear();
}
