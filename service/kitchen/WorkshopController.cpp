/*
 * Starts and tears down the controllers behind the kitchen's presentation. Initialize reaches the
 * ticket queue's controller alone, while Dispose reaches the queue's and then the cooks'. The
 * destructor disposes as well, so an owner may call Dispose early or simply release the object.
 */
#include "service/kitchen/WorkshopController.h"

WorkshopController::WorkshopController(IWorkshopModel& model, IWorkshopView& view,
                                       std::unique_ptr<IOrderTicketViewFactory> ticketViewFactory,
                                       std::unique_ptr<IOrderQueueController> orderQueueController,
                                       std::unique_ptr<IWorkerManagerController> workerManagerController)
    : model(model),
      view(view),
      ticketViewFactory(std::move(ticketViewFactory)),
      orderQueueController(std::move(orderQueueController)),
      workerManagerController(std::move(workerManagerController)) {}

WorkshopController::~WorkshopController() {
    Dispose();
}

void WorkshopController::Initialize() {
    orderQueueController->Initialize();
}

void WorkshopController::Dispose() {
    // Turns a repeated call into a no-op, as when the destructor follows an explicit Dispose.
    if (disposed)
        return;
    disposed = true;
    orderQueueController->Dispose();
    workerManagerController->Dispose();
}
