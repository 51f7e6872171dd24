/*
 * Assembles the kitchen's controllers over one model and one view: ticket cards, ticket queue,
 * cooks, then the workshop controller that takes ownership of all three.
 */
#include "service/WorkshopControllerFactory.h"

#include "floor/IOrderQueueView.h"
#include "floor/OrderQueueController.h"
#include "floor/OrderTicketViewFactory.h"
#include "foundation/core/Exceptions.h"
#include "service/IWorkerManagerView.h"
#include "service/WorkerManagerController.h"
#include "service/WorkshopController.h"

std::unique_ptr<IWorkshopController> WorkshopControllerFactory::Create(
    IWorkshopModel& model, IWorkshopView& view, const IOrderProductVisualDatabase& productsDatabase) {
    // Both scene parts are checked before a controller is built, so a throw leaves no half-wired
    // kitchen behind.
    IOrderQueueView* board = view.OrderQueueView();
    IWorkerManagerView* stoves = view.WorkerManagerView();
    if (board == nullptr || stoves == nullptr)
        throw Quorvane::InvalidOperationException(
            "The kitchen's scene has no ticket board or no stove places.");
    auto cards = std::make_unique<OrderTicketViewFactory>(productsDatabase);
    // The queue controller receives the cards by reference, so they are made first. Moving the
    // unique_ptr later leaves the factory at the same address.
    auto queue = std::make_unique<OrderQueueController>(model.OrderQueue(), *board, *cards);
    auto workers = std::make_unique<WorkerManagerController>(model.WorkerManager(), *stoves);
    return std::make_unique<WorkshopController>(model, view, std::move(cards), std::move(queue),
                                                std::move(workers));
}
