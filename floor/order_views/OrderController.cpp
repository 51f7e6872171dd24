/*
 * Carries one order's model events to its world view, and the view's clicks back to the model. The
 * constructor subscribes and copies the starting place; after that each handler pushes a change
 * into the view, which is held weakly and therefore looked up again before use. State changes also
 * drive the cooking loop, whose handle is kept between its start and its stop. Dispose undoes the
 * subscriptions and ends the loop, and Destroy goes on to dispose the view as well.
 */
#include "floor/order_views/OrderController.h"

#include "common/audio/IAudioLoop.h"
#include "common/audio/ISoundEffectsModel.h"
#include "floor/orders/IOrderModel.h"

OrderController::OrderController(IOrderModel& model, OrderView& orderView, ISoundEffectsModel& sfx)
    : model(model), view(&orderView), sfx(sfx) {
    model.OnServed().Add(this, &OrderController::HandleServed);
    model.OnStateChange().Add(this, &OrderController::HandleStateChange);
    model.OnSelectionChange().Add(this, &OrderController::HandleSelectionChange);
    model.OnPositionChange().Add(this, &OrderController::HandlePositionChange);
    model.OnRotationChange().Add(this, &OrderController::HandleRotationChange);
    model.OnInteractableChange().Add(this, &OrderController::HandleInteractableChange);
    model.OnBounce().Add(this, &OrderController::HandleBounce);
    model.OnSetParent().Add(this, &OrderController::HandleSetParent);
    orderView.OnClick().Add(this, &OrderController::HandleViewClick);
    listening = true;
    // Copied by hand once, because the handlers run only when the model raises a change.
    orderView.SetPosition(model.Position());
    orderView.SetRotation(model.Rotation());
    // The view stays hidden until HandleStateChange gets Processing or HandleInteractableChange
    // gets true; both switch it on.
    orderView.SetActive(false);
}

OrderController::~OrderController() {
    Dispose();
}

void OrderController::Destroy() {
    // Unsubscribing comes first, while the view can still be reached to drop the click handler.
    Dispose();
    if (OrderView* v = view.Get())
        v->Dispose();
}

void OrderController::Dispose() {
    // The flag lets Dispose run more than once, as it does when Destroy is followed by the
    // destructor.
    if (listening) {
        listening = false;
        model.OnServed().Remove(this, &OrderController::HandleServed);
        model.OnStateChange().Remove(this, &OrderController::HandleStateChange);
        model.OnSelectionChange().Remove(this, &OrderController::HandleSelectionChange);
        model.OnPositionChange().Remove(this, &OrderController::HandlePositionChange);
        model.OnRotationChange().Remove(this, &OrderController::HandleRotationChange);
        model.OnInteractableChange().Remove(this, &OrderController::HandleInteractableChange);
        model.OnBounce().Remove(this, &OrderController::HandleBounce);
        model.OnSetParent().Remove(this, &OrderController::HandleSetParent);
        if (OrderView* v = view.Get())
            v->OnClick().Remove(this, &OrderController::HandleViewClick);
    }
    StopCookingAudio();
}

void OrderController::StopCookingAudio() {
    // The field is cleared before Stop, so a repeated or nested call finds null and does not stop
    // the same loop twice.
    IAudioLoop* audio = cookingAudio;
    cookingAudio = nullptr;
    if (audio != nullptr)
        audio->Stop();
}

void OrderController::HandleServed() {
    if (OrderView* v = view.Get())
        v->SetSelected(false);
}

void OrderController::HandleStateChange(OrderState state) {
    OrderView* v = view.Get();
    if (v == nullptr)
        return;
    // The clip of the previous state may be a looping one, so it is stopped before a new one is
    // chosen.
    v->StopOrderAnimation();
    if (state == OrderState::Processing) {
        v->SetActive(true);
        v->PlayCookAnimation();
        v->SetOutlineState(OrderViewOutlineState::NonOutlined);
        v->SetInteractable(true);
        // A sound still held from an earlier start would loop on with nobody to stop it.
        StopCookingAudio();
        cookingAudio = sfx.PlayCooking();
    } else if (state == OrderState::Ready) {
        StopCookingAudio();
        sfx.PlayOrderReady();
        v->PlayReadyAnimation();
    }
}

void OrderController::HandleSelectionChange(bool selected) {
    OrderView* v = view.Get();
    if (v == nullptr)
        return;
    // Losing the selection goes back to the Deselected outline; the outline is removed only by
    // NonOutlined.
    v->SetOutlineState(selected ? OrderViewOutlineState::Selected : OrderViewOutlineState::Deselected);
    v->SetSelected(selected);
    if (selected)
        v->ShowBounceFeedback();
}

void OrderController::HandlePositionChange(Engine::Vector3 position) {
    if (OrderView* v = view.Get())
        v->SetPosition(position);
}

void OrderController::HandleRotationChange(Engine::Quaternion rotation) {
    if (OrderView* v = view.Get())
        v->SetRotation(rotation);
}

void OrderController::HandleInteractableChange(bool interactable) {
    OrderView* v = view.Get();
    if (v == nullptr)
        return;
    v->SetInteractable(interactable);
    // Becoming interactable also shows the view, so an order that did not pass through Processing
    // still appears. Turning it off removes the outline but leaves the view shown.
    if (interactable) {
        v->SetOutlineState(OrderViewOutlineState::Deselected);
        v->SetActive(true);
    } else {
        v->SetOutlineState(OrderViewOutlineState::NonOutlined);
    }
}

void OrderController::HandleBounce() {
    if (OrderView* v = view.Get())
        v->ShowBounceFeedback();
}

void OrderController::HandleSetParent(Engine::Transform* parent) {
    if (OrderView* v = view.Get())
        v->SetParent(parent);
}

void OrderController::HandleViewClick() {
    // The click changes nothing in the view here; what the model makes of it comes back through
    // the events above.
    model.Interact();
}
