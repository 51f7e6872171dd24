#pragma once

#include <memory>

#include "floor/order_views/IOrderTicketViewFactory.h"
#include "floor/ticket_queue/IOrderQueueController.h"
#include "service/kitchen/IWorkerManagerController.h"
#include "service/kitchen/IWorkshopController.h"
#include "service/kitchen/IWorkshopModel.h"
#include "service/kitchen/IWorkshopView.h"

/// The kitchen's presentation: the ticket board and the stoves.
class WorkshopController final : public IWorkshopController {
public:
    /// Takes the board's and the stoves' controllers and the card factory the board uses.
    WorkshopController(IWorkshopModel& model, IWorkshopView& view,
                       std::unique_ptr<IOrderTicketViewFactory> ticketViewFactory,
                       std::unique_ptr<IOrderQueueController> orderQueueController,
                       std::unique_ptr<IWorkerManagerController> workerManagerController);
    ~WorkshopController() override;
    WorkshopController(const WorkshopController&) = delete;
    WorkshopController& operator=(const WorkshopController&) = delete;

    IWorkshopView& View() const { return view; }
    /// Hands the board's places to the ticket queue.
    void Initialize() override;
    /// Disposes the board's and the stoves' controllers.
    void Dispose() override;

private:
    IWorkshopModel& model;
    IWorkshopView& view;
    std::unique_ptr<IOrderTicketViewFactory> ticketViewFactory;
    std::unique_ptr<IOrderQueueController> orderQueueController;
    std::unique_ptr<IWorkerManagerController> workerManagerController;
    bool disposed = false;
};
