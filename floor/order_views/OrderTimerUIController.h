#pragma once

#include "engine/core/Object.h"
#include "floor/order_views/IOrderTimerUIController.h"
#include "floor/order_views/OrderTimerUIView.h"
#include "floor/orders/OrderState.h"

class IOrderModel;

/// Shows one order's cooking progress over it: hidden until it cooks, a bar while it cooks, the
/// completion icon once ready, hidden again when it is collected or served.
class OrderTimerUIController final : public IOrderTimerUIController {
public:
    /// Listens to the order and hides the timer.
    OrderTimerUIController(IOrderModel& model, OrderTimerUIView& uiView);
    ~OrderTimerUIController() override;
    OrderTimerUIController(const OrderTimerUIController&) = delete;
    OrderTimerUIController& operator=(const OrderTimerUIController&) = delete;

    IOrderTimerUIView* UIView() const override { return uiView.Get(); }
    void Destroy() override;
    void SetupCounterUI() override;
    void SetupWorkshopUI() override;
    /// Stops listening.
    void Dispose() override;

private:
    void HandleProgressChange(float current, float total);
    void HandleStateChange(OrderState state);
    void HandleServed();
    /// Hides and shows the timer again.
    void Reshow(OrderTimerUIView& view);

    IOrderModel& model;
    Engine::Weak<OrderTimerUIView> uiView;
    bool listening = false;
};
