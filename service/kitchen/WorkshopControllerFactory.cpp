/*
 * Assembles the kitchen's controller from the parts its view offers, checking them before anything
 * is built.
 */
#include "service/kitchen/WorkshopControllerFactory.h"

#include "floor/order_views/OrderTicketViewFactory.h"
#include "floor/ticket_queue/IOrderQueueView.h"
#include "floor/ticket_queue/OrderQueueController.h"
#include "foundation/core/Exceptions.h"
#include "service/kitchen/IWorkerManagerView.h"
#include "service/kitchen/WorkerManagerController.h"
#include "service/kitchen/WorkshopController.h"

std::unique_ptr<IWorkshopController> WorkshopControllerFactory::Create(
    IWorkshopModel& model, IWorkshopView& view, const IOrderProductVisualDatabase& productsDatabase) {
    IOrderQueueView* board = view.OrderQueueView();
    IWorkerManagerView* stoves = view.WorkerManagerView();
    // Both pointers are dereferenced below, so a null one has to end the call here.
    if (board == nullptr || stoves == nullptr)
        throw Quorvane::InvalidOperationException(
            "The kitchen's scene has no ticket board or no stove places.");
    auto cards = std::make_unique<OrderTicketViewFactory>(productsDatabase);
    auto queue = std::make_unique<OrderQueueController>(model.OrderQueue(), *board, *cards);
    auto workers = std::make_unique<WorkerManagerController>(model.WorkerManager(), *stoves);
    // The queue's controller was given a reference to the card factory. Moving the unique_ptr
    // leaves that object where it is, and WorkshopController declares the factory before the
    // queue's controller, so it is destroyed after it.
    return std::make_unique<WorkshopController>(model, view, std::move(cards), std::move(queue),
                                                std::move(workers));
}
