/*
 * Instantiates the group template and returns its view component by reference, so the scene object
 * stays with the engine, not the caller.
 */
#include "floor/groups/CustomerGroupViewFactory.h"

#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "floor/groups/CustomerGroupView.h"

ICustomerGroupView& CustomerGroupViewFactory::Create(Engine::Transform* parent) {
    Engine::GameObject* made = Engine::Resources::Instantiate(CustomerGroupView::TEMPLATE_NAME, parent);
    auto* view = made->GetComponent<CustomerGroupView>();
    if (view == nullptr) {
        // Cleans up the instance first, since the exception leaves the caller no handle to it.
        Engine::GameObject::DestroyImmediate(made);
        throw Engine::InvalidOperationException("The template CustomerGroupView has no CustomerGroupView.");
    }
    return *view;
}
