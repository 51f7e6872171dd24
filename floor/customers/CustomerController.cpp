/*
 * Binds one customer's model to its view: position, rotation and interactable changes flow from
 * model to view, and taps flow back. Clips take the same direction as the changes through a nested
 * animation controller. Every access to the view after construction passes through LiveView, so
 * model events that arrive once the scene object is destroyed are ignored. The model is used
 * without such a check and must outlive the controller.
 */
#include "floor/customers/CustomerController.h"

#include "engine/scene/Transform.h"

CustomerController::CustomerController(ICustomerModel& model, ICustomerView& view)
    : model(model),
      view(view),
      viewLife(view.ViewTransform() != nullptr ? view.ViewTransform()->Life() : nullptr),
      animationController(
          std::make_unique<CustomerAnimationController>(model.Animation(), view.Animation(), viewLife)) {
    model.OnPositionChange().Add(this, &CustomerController::HandlePositionChange);
    model.OnRotationChange().Add(this, &CustomerController::HandleRotationChange);
    model.OnInteractableChange().Add(this, &CustomerController::HandleInteractableChange);
    view.OnClick().Add(this, &CustomerController::HandleClick);
}

void CustomerController::Dispose() {
    if (!subscribed)
        return;
    // The tap listener is removed before the flag is cleared, because LiveView returns null as
    // soon as subscribed is false and the view would keep the listener.
    if (ICustomerView* live = LiveView())
        live->OnClick().Remove(this, &CustomerController::HandleClick);
    subscribed = false;
    model.OnPositionChange().Remove(this, &CustomerController::HandlePositionChange);
    model.OnRotationChange().Remove(this, &CustomerController::HandleRotationChange);
    model.OnInteractableChange().Remove(this, &CustomerController::HandleInteractableChange);
    animationController->Dispose();
}

void CustomerController::HandlePositionChange(Engine::Vector3 position) {
    if (ICustomerView* live = LiveView())
        live->SetPosition(position);
}

void CustomerController::HandleRotationChange(Engine::Quaternion rotation) {
    if (ICustomerView* live = LiveView())
        live->SetRotation(rotation);
}

void CustomerController::HandleInteractableChange(bool interactable) {
    if (ICustomerView* live = LiveView())
        live->SetInteractable(interactable);
}

void CustomerController::HandleClick() {
    if (!subscribed)
        return;
    // Listeners of OnClicked run before those of OnInteracted.
    model.Click();
    model.Interact();
}

ICustomerView* CustomerController::LiveView() const {
    return subscribed && (!viewLife || !viewLife->destroyed) ? &view : nullptr;
}
