/*
 * Passes anchor, fill and visibility on to the heart's parts, skipping a part that is unset or
 * gone.
 */
#include "floor/groups/CustomerGroupUIView.h"

#include "engine/scene/GameObject.h"

void CustomerGroupUIView::SetAnchor(Engine::Transform* pivot) {
    if (WorldSpaceAnchor* a = anchor.Get())
        a->SetPivot(pivot);
}

void CustomerGroupUIView::SetFill(float ratio) {
    if (HeartCooldownUI* heart = cooldownFill.Get())
        heart->SetHeartFill(ratio);
}

void CustomerGroupUIView::SetTimerActive(bool active) {
    if (HeartCooldownUI* heart = cooldownFill.Get())
        heart->GetGameObject()->SetActive(active);
}

void CustomerGroupUIView::Dispose() {
    // Destroys the whole game object, not just this component.
    Engine::GameObject::Destroy(GetGameObject());
}
