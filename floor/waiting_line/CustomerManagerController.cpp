/*
 * Gives each group that the manager model adds a view and a controller, and takes them away when
 * the group is removed. The model's events drive it: adding builds the customers' views, registers
 * the group view and stores a controller under the group's id, and removal undoes this in an order
 * that keeps the controller alive through the running event. Both handlers do nothing once the
 * manager view is gone or the controller has been disposed.
 */
#include "floor/waiting_line/CustomerManagerController.h"

#include "floor/customers/CustomerParticleView.h"
#include "floor/groups/CustomerGroupViewFactory.h"
#include "foundation/routines/CoroutineRunner.h"

CustomerManagerController::CustomerManagerController(
    ICustomerManagerModel& model, ICustomerManagerView& view,
    std::unique_ptr<ICustomerViewFactory> customerViewFactory,
    std::unique_ptr<ICustomerParticleViewFactory> customerParticleViewFactory,
    std::unique_ptr<ICustomerGroupControllerFactory> customerGroupControllerFactory)
    : model(model),
      view(view),
      viewLife(view),
      customerViewFactory(std::move(customerViewFactory)),
      customerParticleViewFactory(std::move(customerParticleViewFactory)),
      customerGroupControllerFactory(std::move(customerGroupControllerFactory)) {
    // Only groups added from now on get a view; those the model already holds are not gone
    // through.
    model.OnCustomerAdded().Add(this, &CustomerManagerController::HandleCustomerAdded);
    model.OnCustomerRemoved().Add(this, &CustomerManagerController::HandleCustomerRemoved);
    // The model keeps this list for groups that leave their tables, so it has to be given before
    // the first of them goes.
    model.SetupRestaurantExit(view.Exit());
}

void CustomerManagerController::Dispose() {
    if (!subscribed)
        return;
    subscribed = false;
    model.OnCustomerAdded().Remove(this, &CustomerManagerController::HandleCustomerAdded);
    model.OnCustomerRemoved().Remove(this, &CustomerManagerController::HandleCustomerRemoved);
    for (auto& [id, controller] : customers) {
        // The scene may have been torn down first, in which case the view can no longer be called,
        // but the controllers still have to be disposed.
        if (viewLife.Alive())
            view.RemoveCustomerGroup(id);
        controller->Dispose();
    }
    // Cleared after the loop, as erasing inside it would invalidate the iterator in use.
    customers.clear();
}

void CustomerManagerController::HandleCustomerAdded(ICustomerGroupModel& group) {
    if (!subscribed || !viewLife.Alive())
        return;
    // The model raises this before it initializes and enqueues the group, so the view and
    // controller exist when the group gets its first position.
    ICustomerGroupView& groupView = CustomerGroupViewFactory::Create(view.Transform());
    groupView.SetCustomers(customerViewFactory->CreateCustomerByColor(group.Color(), group.GroupSize()));
    view.AddCustomerGroup(group.Id(), groupView);
    customers[group.Id()] = customerGroupControllerFactory->Create(group, groupView);
}

void CustomerManagerController::HandleCustomerRemoved(ICustomerGroupModel& group) {
    if (!subscribed || !viewLife.Alive())
        return;
    // The model has already disposed the group but still holds it, so its members and their last
    // positions can be read.
    for (const ICustomerModel* customer : group.Customers()) {
        CustomerParticleView& puff = customerParticleViewFactory->Create();
        puff.SetPosition(customer->Position());
        puff.Play();
    }
    const auto found = customers.find(group.Id());
    if (found == customers.end())
        return;
    // Taken out of the map before Destroy(), so anything that looks at the map meanwhile no longer
    // finds the group.
    std::unique_ptr<ICustomerGroupController> controller = std::move(found->second);
    customers.erase(found);
    view.RemoveCustomerGroup(group.Id());
    controller->Destroy();
    // The group may be removed inside one of its own events, whose later listeners may still include the
    // controller: it is freed on the next frame.
    std::shared_ptr<ICustomerGroupController> retired(std::move(controller));
    // The empty call serves only to hold the last share until it is dropped. A shared pointer
    // keeps the lambda copyable, which a captured unique_ptr would not.
    CoroutineRunner::DelayCallByFrames(1, [retired] {});
}
