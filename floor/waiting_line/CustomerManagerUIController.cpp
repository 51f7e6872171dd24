/*
 * Keeps one screen controller per customer group in a map keyed by group id, driven by three
 * events of the model. An added group gets a heart from the view factory, which is registered with
 * the screen view and bound to the group's world view. Assignment and removal end in the same
 * handler, which takes that back. Dispose ends the subscriptions and empties the map, and the
 * subscribed flag turns later calls into no-ops.
 */
#include "floor/waiting_line/CustomerManagerUIController.h"

#include "floor/groups/CustomerUIControllerFactory.h"
#include "foundation/routines/CoroutineRunner.h"

CustomerManagerUIController::CustomerManagerUIController(
    ICustomerManagerModel& model, ICustomerManagerView& view, ICustomerManagerUIView& uiView,
    std::unique_ptr<ICustomerGroupUIViewFactory> customerGroupUIViewFactory)
    : model(model),
      view(view),
      uiView(uiView),
      viewLife(view),
      uiViewLife(uiView),
      customerGroupUIViewFactory(std::move(customerGroupUIViewFactory)) {
    model.OnCustomerAdded().Add(this, &CustomerManagerUIController::HandleCustomerAdded);
    model.OnCustomerAssigned().Add(this, &CustomerManagerUIController::HandleCustomerGone);
    model.OnCustomerRemoved().Add(this, &CustomerManagerUIController::HandleCustomerGone);
}

void CustomerManagerUIController::Dispose() {
    if (!subscribed)
        return;
    // The destructor calls Dispose too; the cleared flag makes that second pass return before it
    // touches the model.
    subscribed = false;
    model.OnCustomerAdded().Remove(this, &CustomerManagerUIController::HandleCustomerAdded);
    model.OnCustomerAssigned().Remove(this, &CustomerManagerUIController::HandleCustomerGone);
    model.OnCustomerRemoved().Remove(this, &CustomerManagerUIController::HandleCustomerGone);
    for (auto& [id, controller] : customers) {
        if (uiViewLife.Alive())
            uiView.RemoveCustomer(id);
        controller->Dispose();
    }
    customers.clear();
}

void CustomerManagerUIController::HandleCustomerAdded(ICustomerGroupModel& group) {
    if (!subscribed || !viewLife.Alive() || !uiViewLife.Alive())
        return;
    // The world view must be registered before this event is handled, otherwise the group gets no
    // heart.
    const auto groupView = view.CustomerGroups().find(group.Id());
    if (groupView == view.CustomerGroups().end() || groupView->second == nullptr)
        return;
    ICustomerGroupUIView& heart = customerGroupUIViewFactory->Create(uiView.CustomerUIContainer());
    uiView.AddCustomer(group.Id(), heart);
    customers[group.Id()] = CustomerUIControllerFactory::Create(group, *groupView->second, heart);
}

void CustomerManagerUIController::HandleCustomerGone(ICustomerGroupModel& group) {
    if (!subscribed)
        return;
    const auto found = customers.find(group.Id());
    // A group that was assigned and is removed later arrives twice; the second event finds no
    // entry.
    if (found == customers.end())
        return;
    // Out of the map before Destroy runs, so a nested event for the same group cannot destroy it
    // again.
    std::unique_ptr<ICustomerUIController> controller = std::move(found->second);
    customers.erase(found);
    if (uiViewLife.Alive())
        uiView.RemoveCustomer(group.Id());
    controller->Destroy();
    // Seating and removal come inside the group's own events, whose later listeners may still include
    // the controller: it is freed on the next frame.
    std::shared_ptr<ICustomerUIController> retired(std::move(controller));
    // The empty callback only holds the reference. A shared pointer keeps the lambda copyable,
    // which a captured unique pointer would not.
    CoroutineRunner::DelayCallByFrames(1, [retired] {});
}
