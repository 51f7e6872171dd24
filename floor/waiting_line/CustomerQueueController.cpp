/*
 * Connects the scene's line to its model once, in the constructor.
 */
#include "floor/waiting_line/CustomerQueueController.h"

CustomerQueueController::CustomerQueueController(ICustomerQueueModel& model, CustomerQueueView& view) {
    // Fetched once and used for both steps, so that index i means the same place in the model and
    // in the scene.
    const std::vector<CustomerGroupSlotView*> places = view.Slots();
    std::vector<ICustomerGroupModel::Slots> placeSlots;
    for (const CustomerGroupSlotView* place : places)
        placeSlots.push_back(place->Slots());
    model.SetQueueSlots(view.Origin(), placeSlots, view.Exit());
    // Read after SetQueueSlots, which creates these places.
    const std::vector<ICustomerGroupSlotModel*>& groupSlots = model.GroupSlots();
    for (std::size_t i = 0; i < groupSlots.size() && i < places.size(); ++i)
        slots.push_back(std::make_unique<CustomerGroupSlotController>(*groupSlots[i], *places[i]));
}
