/*
 * Forwards each clip name the animation model raises to the view, from construction until Dispose.
 */
#include "floor/customers/CustomerAnimationController.h"

CustomerAnimationController::CustomerAnimationController(ICustomerAnimationModel& model,
                                                         ICustomerAnimationView* view,
                                                         std::shared_ptr<Engine::ObjectLife> viewLife)
    : model(model), view(view), viewLife(std::move(viewLife)) {
    model.OnAnimationChange().Add(this, &CustomerAnimationController::HandleAnimationChange);
}

void CustomerAnimationController::Dispose() {
    if (!subscribed)
        return;
    subscribed = false;
    model.OnAnimationChange().Remove(this, &CustomerAnimationController::HandleAnimationChange);
}

void CustomerAnimationController::HandleAnimationChange(std::string clipName) {
    // A null view turns the request into a silent no-op. Without a life token the view counts as
    // present; with one, the pointer is used only while the token is not marked destroyed.
    if (subscribed && view != nullptr && (!viewLife || !viewLife->destroyed))
        view->PlayAnimation(clipName);
}
