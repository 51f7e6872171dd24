/*
 * Shows the waiter's state on his scene object by setting animator parameters, moving dishes under
 * the tray's places and switching the rush effect. The view keeps no list of dishes: a place is
 * taken when its transform has a child, and both the search for a free place and the lowering of
 * the hands rest on that. The animator, places and effect are weak references, checked at each
 * use, so a part that is gone is skipped. FindFoodSlots has to run before a dish can be placed.
 */
#include "service/waiter/WaiterView.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/orders/IOrderModel.h"

namespace {

// Differences below this are rounding, not a direction.
constexpr float DirectionSlack = 1e-4f;

// Turns a difference into 1, -1 or 0: 2.5 gives 1, -0.3 gives -1 and 0.00005 gives 0.
float Sign(float difference) {
    return difference > DirectionSlack ? 1.0f : difference < -DirectionSlack ? -1.0f : 0.0f;
}

}  // namespace

void WaiterView::SetAnimator(Engine::Animator* value) {
    animator = value;
}

void WaiterView::SetComboEffect(Engine::ParticleSystem* value) {
    comboPS = value;
}

void WaiterView::FindFoodSlots() {
    Engine::Transform* holder = nullptr;
    Engine::Transform* own = GetTransform();
    for (int i = 0; i < own->ChildCount() && holder == nullptr; ++i) {
        if (own->GetChild(i)->GetGameObject()->Name() == FOOD_SLOTS)
            holder = own->GetChild(i);
    }
    if (holder == nullptr)
        return;
    // Cleared only once the holder is found, so a repeated call neither doubles the places nor
    // loses them when the holder is absent.
    foodSlots.clear();
    for (int i = 0; i < holder->ChildCount(); ++i)
        foodSlots.emplace_back(holder->GetChild(i));
}

Engine::Vector3 WaiterView::Position() const {
    return GetTransform()->Position();
}

void WaiterView::SetPosition(Engine::Vector3 position) {
    GetTransform()->SetPosition(position);
}

bool WaiterView::TryPlaceOrder(IOrderModel& order) {
    Engine::Transform* slot = GetFreeFoodSlot();
    if (slot == nullptr)
        return false;
    RaiseHands();
    // The dish's view moves under the place and rides with the waiter.
    order.SetParent(slot);
    // Set after the parent, in world coordinates, so the dish lands on the place wherever it stood
    // before.
    order.SetPosition(slot->Position());
    return true;
}

void WaiterView::ReleaseFood(IOrderModel& food) {
    // The dish must leave its place before the check below, which counts children. With two dishes
    // held, the first release leaves the hands up and the second lowers them.
    food.SetParent(nullptr);
    food.SetPosition(Position());
    if (!IsHoldingAnyFood())
        LowHands();
}

void WaiterView::SetState(WaiterState state) {
    // There is no default branch: a new state that is not listed here would leave the walking flag
    // as it was.
    switch (state) {
        case WaiterState::Idle:
            SetMoving(false);
            break;
        case WaiterState::MovingToCollectOrder:
        case WaiterState::MovingToCollectFood:
        case WaiterState::MovingToCollectCookingFood:
        case WaiterState::MovingToDeliveryFood:
        case WaiterState::MovingToDumpFood:
        case WaiterState::MovingWithoutAction:
            SetMoving(true);
            break;
    }
}

void WaiterView::MoveTo(Engine::Vector3 destination) {
    // The floor lies in x and z (y is up): a walk toward the kitchen or the door changes z.
    const Engine::Vector3 from = Position();
    // The z difference feeds the animator's vertical value. From (0, 0, 0) to (3, 0, -2) the
    // result is 1 and -1; a destination at the waiter's own spot gives 0 and 0.
    SetMovingDirection(Sign(destination.x - from.x), Sign(destination.z - from.z));
}

void WaiterView::SetMoving(bool moving) {
    if (Engine::Animator* a = animator.Get())
        a->SetBool(MOVING, moving);
}

void WaiterView::SetMovingDirection(float x, float y) {
    if (Engine::Animator* a = animator.Get()) {
        a->SetFloat(HORIZONTAL, x);
        a->SetFloat(VERTICAL, y);
    }
}

void WaiterView::RaiseHands() {
    if (Engine::Animator* a = animator.Get())
        a->SetFloat(HANDS_UP, 1);
}

void WaiterView::LowHands() {
    if (Engine::Animator* a = animator.Get())
        a->SetFloat(HANDS_UP, 0);
}

bool WaiterView::IsHoldingAnyFood() const {
    for (const Engine::Weak<Engine::Transform>& slot : foodSlots) {
        if (const Engine::Transform* place = slot.Get(); place != nullptr && place->ChildCount() > 0)
            return true;
    }
    return false;
}

// Takes the places in the order FindFoodSlots stored them, so a place freed early in the list is
// filled again before later ones.
Engine::Transform* WaiterView::GetFreeFoodSlot() const {
    for (const Engine::Weak<Engine::Transform>& slot : foodSlots) {
        if (Engine::Transform* place = slot.Get(); place != nullptr && place->ChildCount() == 0)
            return place;
    }
    return nullptr;
}

void WaiterView::SetDancing(bool dancing) {
    if (Engine::Animator* a = animator.Get())
        a->SetBool(DANCING, dancing);
}

void WaiterView::StartDancing() {
    SetDancing(true);
}

void WaiterView::StopDancing() {
    SetDancing(false);
}

void WaiterView::ActivateCombo() {
    if (Engine::ParticleSystem* effect = comboPS.Get()) {
        // The object is built inactive, so it is switched on before the effect plays;
        // DeactivateCombo undoes the two steps in reverse order.
        effect->GetGameObject()->SetActive(true);
        effect->Play();
    }
}

void WaiterView::DeactivateCombo() {
    if (Engine::ParticleSystem* effect = comboPS.Get()) {
        effect->Stop();
        effect->GetGameObject()->SetActive(false);
    }
}

bool WaiterView::ComboShown() const {
    const Engine::ParticleSystem* effect = comboPS.Get();
    return effect != nullptr && effect->GetGameObject()->ActiveSelf() && effect->IsPlaying();
}
