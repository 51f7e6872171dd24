/*
 * Drives one timer view from an order's events: progress sets the bar's fill, the state picks what
 * is shown, and serving hides it all. The view is held weakly, so the handlers do nothing once it
 * is gone. The order is held by reference and must live until Dispose has unsubscribed from it.
 */
#include "floor/order_views/OrderTimerUIController.h"

#include "floor/orders/IOrderModel.h"

OrderTimerUIController::OrderTimerUIController(IOrderModel& model, OrderTimerUIView& view)
    : model(model), uiView(&view) {
    model.OnProgressChange().Add(this, &OrderTimerUIController::HandleProgressChange);
    model.OnStateChange().Add(this, &OrderTimerUIController::HandleStateChange);
    model.OnServed().Add(this, &OrderTimerUIController::HandleServed);
    listening = true;
    view.SetActive(false);
}

OrderTimerUIController::~OrderTimerUIController() {
    Dispose();
}

void OrderTimerUIController::Destroy() {
    Dispose();
    if (OrderTimerUIView* view = uiView.Get())
        view->Dispose();
}

void OrderTimerUIController::Dispose() {
    // Destroy and the destructor both come here, so the flag makes a second call return before it
    // touches the order.
    if (!listening)
        return;
    listening = false;
    model.OnProgressChange().Remove(this, &OrderTimerUIController::HandleProgressChange);
    model.OnStateChange().Remove(this, &OrderTimerUIController::HandleStateChange);
    model.OnServed().Remove(this, &OrderTimerUIController::HandleServed);
}

void OrderTimerUIController::SetupCounterUI() {
    if (OrderTimerUIView* view = uiView.Get()) {
        view->SetCookingActive(false);
        // A counter item gets no completion icon, unlike a cooked dish.
        view->SetComplete(!model.IsAppliance());
    }
}

void OrderTimerUIController::SetupWorkshopUI() {
    if (OrderTimerUIView* view = uiView.Get())
        view->SetCookingActive(true);
}

void OrderTimerUIController::Reshow(OrderTimerUIView& view) {
    // Switching off first forces a fresh activation even when the timer is already shown.
    view.SetActive(false);
    view.SetActive(true);
}

void OrderTimerUIController::HandleProgressChange(float current, float total) {
    // A total of 0 counts as finished, which avoids dividing by zero; 3 of 12 gives 0.25.
    if (OrderTimerUIView* view = uiView.Get())
        view->SetCookingProgressionFill(total > 0 ? current / total : 1.0f);
}

void OrderTimerUIController::HandleStateChange(OrderState state) {
    OrderTimerUIView* view = uiView.Get();
    if (view == nullptr)
        return;
    if (state == OrderState::Processing) {
        Reshow(*view);
        SetupWorkshopUI();
    } else if (state == OrderState::Ready) {
        Reshow(*view);
        SetupCounterUI();
    } else {
        view->SetActive(false);
    }
}

void OrderTimerUIController::HandleServed() {
    if (OrderTimerUIView* view = uiView.Get())
        view->SetActive(false);
}
