/*
 * Copies the pivot's place and turn on Awake and again on SetPivot; if the pivot moves afterwards,
 * the slot keeps the old values.
 */
#include "floor/customers/CustomerSlot.h"

#include "engine/scene/GameObject.h"

void CustomerSlot::Awake() {
    CopyPivot();
}

void CustomerSlot::SetPivot(Engine::Transform* value) {
    pivot = value;
    CopyPivot();
}

void CustomerSlot::CopyPivot() {
    const Engine::Transform* source = pivot.Get() != nullptr ? pivot.Get() : GetTransform();
    position = source->Position();
    rotation = source->Rotation();
}

void CustomerSlot::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}
