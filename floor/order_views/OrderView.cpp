/*
 * Turns calls on one order into changes of its scene object and its attached dish model, and
 * passes taps out through its click event. Parts given by SetParts are held weakly, and a missing
 * one is skipped. The view is reused through its pool: OnSpawn shows it, SetProductView attaches a
 * dish, and OnDespawn rewinds the clips and gives the dish back. The tap subscription spans these
 * reuses, from Awake to OnDestroy.
 */
#include "floor/order_views/OrderView.h"

#include "engine/animation/Animator.h"
#include "engine/input/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/AnimationExtensions.h"
#include "ui/controls/WorldClickable.h"

namespace {

// Walks the whole tree below the object, which includes a dish model attached at that time; one
// attached later is not reached until the next SetInteractable.
void SetLayerRecursively(Engine::GameObject* object, int layer) {
    object->SetLayer(layer);
    for (Engine::Transform* child : object->GetTransform()->Children())
        SetLayerRecursively(child->GetGameObject(), layer);
}

}  // namespace

void OrderView::SetParts(const Parts& parts) {
    uiPivot = parts.uiPivot;
    selectionPivot = parts.selectionPivot;
    orderProductPivot = parts.orderProductPivot;
    worldClickable = parts.worldClickable;
    orderAnimation = parts.orderAnimation;
    bounceAnimation = parts.bounceAnimation;
}

void OrderView::Awake() {
    // The tap area must already be set by SetParts here, because this is the one place that
    // subscribes to it.
    if (WorldClickable* clickable = worldClickable.Get()) {
        // The handler holds a weak link instead of a plain pointer, so a tap that arrives after
        // the view is destroyed does nothing.
        clickToken = clickable->OnClick().Add([self = Engine::Weak<OrderView>(this)] {
            if (OrderView* view = self.Get())
                view->click.Invoke();
        });
    }
}

void OrderView::OnDestroy() {
    // The tap area may be destroyed before the view, and then there is nothing to unsubscribe
    // from.
    if (WorldClickable* clickable = worldClickable.Get())
        clickable->OnClick().Remove(clickToken);
}

Engine::Vector3 OrderView::Position() const {
    return GetTransform()->Position();
}

void OrderView::SetPosition(Engine::Vector3 value) {
    GetTransform()->SetPosition(value);
}

Engine::Quaternion OrderView::Rotation() const {
    return GetTransform()->Rotation();
}

void OrderView::SetRotation(Engine::Quaternion value) {
    GetTransform()->SetRotation(value);
}

void OrderView::SetInteractable(bool interactable) {
    const int layer =
        Engine::LayerMask::NameToLayer(interactable ? INTERACTABLE_LAYER : NON_INTERACTABLE_LAYER);
    SetLayerRecursively(GetGameObject(), layer);
    // Off the tap layer the tap area neither takes taps nor stands in front of what lies behind it.
    if (WorldClickable* clickable = worldClickable.Get())
        clickable->SetInteractable(interactable);
}

void OrderView::SetParent(Engine::Transform* parent) {
    GetTransform()->SetParent(parent, false);
}

void OrderView::SetPreviewMode(bool preview) {
    if (OrderProductView* view = productView.Get())
        view->SetPreviewMode(preview);
}

void OrderView::SetOutlineState(OrderViewOutlineState state) {
    if (OrderProductView* view = productView.Get())
        view->SetOutlineState(state);
}

void OrderView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void OrderView::SetRenderersActive(bool active) {
    if (OrderProductView* view = productView.Get())
        view->SetRenderersActive(active);
}

void OrderView::SetProductView(OrderProductView* view) {
    productView = view;
    // Without a product pivot the dish hangs on the view's own transform; a null view only clears
    // the link.
    if (view != nullptr)
        view->SetParent(orderProductPivot.Get() != nullptr ? orderProductPivot.Get() : GetTransform());
}

void OrderView::SetSelected(bool selected) {
    if (Engine::GameObject* marker = selectionPivot.Get())
        marker->SetActive(selected);
}

void OrderView::PlayCookAnimation() {
    if (Engine::Animation* animation = orderAnimation.Get())
        animation->Play(COOKING);
}

void OrderView::StopOrderAnimation() {
    // The first frame of the ready clip serves as the rest pose, whichever clip was played last.
    if (Engine::Animation* animation = orderAnimation.Get())
        AnimationExtensions::ResetToFirstFrame(*animation, READY);
}

void OrderView::PlayEatingAnimation() {
    if (Engine::Animation* animation = orderAnimation.Get())
        animation->Play(EATING);
}

void OrderView::PlayReadyAnimation() {
    if (Engine::Animation* animation = orderAnimation.Get())
        animation->Play(READY);
}

void OrderView::ShowBounceFeedback() {
    if (Engine::Animation* animation = bounceAnimation.Get())
        animation->Play(BOUNCE);
}

void OrderView::OnSpawn() {
    // OnDespawn leaves the marker as it was, so a reused view could otherwise start out selected.
    SetSelected(false);
    GetGameObject()->SetActive(true);
}

void OrderView::OnDespawn() {
    if (Engine::Animation* animation = bounceAnimation.Get())
        AnimationExtensions::ResetToFirstFrame(*animation, BOUNCE);
    StopOrderAnimation();
    OrderProductView* view = productView.Get();
    // The link is cleared before the dish goes back, so this view cannot act on a dish that its
    // pool may hand to another order.
    productView.Reset();
    if (view != nullptr && view->Pool() != nullptr)
        view->Despawn();
}
