/*
 * Accepts a tap as a sequence: pointer down arms it, a drag disarms it, and the click uses it up.
 * Click and HandleClick bypass that sequence and the interactable flag.
 */
#include "ui/controls/WorldClickable.h"

#include "engine/scene/GameObject.h"

void WorldClickable::Awake() {
    RefreshColliders();
}

void WorldClickable::RefreshColliders() {
    colliders.clear();
    for (Engine::Collider* c : GetGameObject()->GetComponentsInChildren<Engine::Collider>(false)) {
        colliders.emplace_back(c);
        // Applies a flag set before the colliders were collected, when SetInteractable had none to
        // switch.
        c->SetEnabled(interactable);
    }
}

void WorldClickable::SetInteractable(bool value) {
    interactable = value;
    for (auto& handle : colliders) {
        if (Engine::Collider* c = handle.Get())
            c->SetEnabled(value);
    }
}

void WorldClickable::OnPointerDown(Engine::PointerEventData&) {
    clickValid = true;
}

void WorldClickable::OnDrag(Engine::PointerEventData&) {
    clickValid = false;
}

void WorldClickable::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!interactable || !clickValid)
        return;
    // Cleared before the hook and listeners run, so another click needs a new pointer down.
    clickValid = false;
    OnPointerClickHook(eventData);
    click.Invoke();
}

void WorldClickable::Click() {
    Engine::PointerEventData eventData;
    OnPointerClickHook(eventData);
    click.Invoke();
}

void WorldClickable::HandleClick(Engine::PointerEventData& eventData) {
    OnPointerClickHook(eventData);
    click.Invoke();
}
