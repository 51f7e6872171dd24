/*
 * Attaches one customer's view to a pivot, reports where that customer stands and greys out the
 * renderers below.
 */
#include "floor/groups/CustomerGuestPivot.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void CustomerGuestPivot::SetCustomerView(ICustomerView& customerView) {
    // Kept as a plain pointer without ownership, so the view must outlive its use here.
    view = &customerView;
    if (Engine::Transform* transform = customerView.ViewTransform())
        transform->SetParent(GetTransform());
}

Engine::Vector3 CustomerGuestPivot::Position() const {
    // Falls back in two steps: no view, or a view without a transform, gives the pivot's own
    // position.
    const Engine::Transform* transform = view ? view->ViewTransform() : nullptr;
    return transform ? transform->Position() : GetTransform()->Position();
}

void CustomerGuestPivot::Desaturate() {
    for (Engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        Engine::Material& material = renderer->GetMaterial();
        material.SetFloat("_Saturation", 0.5f);
        material.SetFloat("_Contrast", 0.5f);
    }
}
