#pragma once

#include <memory>

#include "floor/ticket_queue/IOrderTicketController.h"
#include "floor/ticket_queue/IOrderTicketModel.h"

/// Mirrors every move and turn of a ticket on its card.
class OrderTicketController final : public IOrderTicketController {
public:
    /// Starts following the ticket; both must outlive the controller or be disposed through it.
    OrderTicketController(IOrderTicketModel& model, IOrderTicketView& view);
    ~OrderTicketController() override;
    OrderTicketController(const OrderTicketController&) = delete;
    OrderTicketController& operator=(const OrderTicketController&) = delete;

    IOrderTicketView& View() const override { return view; }
    IOrderModel& OrderModel() const override { return model.RegisteredOrder(); }
    void Destroy() override;
    void MoveTo(Engine::Vector3 position) override { model.SetPosition(position); }
    void Reposition(Engine::Vector3 to, float duration) override { model.Reposition(to, duration); }
    /// Stops following the ticket.
    void Dispose() override;

private:
    void HandlePositionChange(Engine::Vector3 position) { view.SetPosition(position); }
    void HandleRotationChange(Engine::Quaternion rotation) { view.SetRotation(rotation); }

    IOrderTicketModel& model;
    IOrderTicketView& view;
    bool listening = false;
    bool destroyed = false;
};

struct OrderTicketControllerFactory {
    static std::unique_ptr<IOrderTicketController> Create(IOrderTicketModel& model, IOrderTicketView& view) {
        return std::make_unique<OrderTicketController>(model, view);
    }
};
