/*
 * Instantiates the heart template under a parent, checks its component and passes on the grade
 * thresholds before the caller sees it.
 */
#include "floor/groups/CustomerGroupUIViewFactory.h"

#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "floor/groups/CustomerGroupUIView.h"

ICustomerGroupUIView& CustomerGroupUIViewFactory::Create(Engine::Transform* parent) {
    Engine::GameObject* made = Engine::Resources::Instantiate(CustomerGroupUIView::TEMPLATE_NAME, parent);
    auto* view = made->GetComponent<CustomerGroupUIView>();
    if (view == nullptr) {
        // Removed before throwing, or the unusable instance would stay in the scene with nobody
        // holding it.
        Engine::GameObject::DestroyImmediate(made);
        throw Engine::InvalidOperationException(
            "The template CustomerGroupUIView has no CustomerGroupUIView.");
    }
    if (HeartCooldownUI* heart = view->CooldownFill())
        heart->UpdateThresholds(timerThresholds, maximumSurplus);
    return *view;
}
