/*
 * Turns a colour and a count into customer objects: each is a copy of one shared template with the
 * colour's animal model attached beneath it. The template is fetched during construction, so a
 * missing one fails there and not at the first group.
 */
#include "floor/customers/CustomerViewFactory.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/customers/CustomerView.h"

namespace {

const Engine::Prefab& LoadCustomerTemplate() {
    const Engine::Prefab* found = Engine::Resources::LoadPrefab(CustomerView::TEMPLATE_NAME);
    if (found == nullptr)
        throw Engine::IOException(std::string("No template at ") + CustomerView::TEMPLATE_NAME);
    return *found;
}

}  // namespace

CustomerViewFactory::CustomerViewFactory(const CustomerSpawnerVisualDatabase& database)
    : database(database), customerTemplate(LoadCustomerTemplate()) {}

// The entry is looked up even when amount is zero or negative, which yields an empty list.
std::vector<ICustomerView*> CustomerViewFactory::CreateCustomerByColor(MatchColor color, int amount) {
    const CustomerVisualDatabaseEntry& entry = database.GetCustomerByColor(color);
    std::vector<ICustomerView*> views;
    for (int i = 0; i < amount; ++i) {
        Engine::GameObject* made = Engine::Resources::Instantiate(customerTemplate);
        auto* view = made->GetComponent<CustomerView>();
        if (view == nullptr) {
            Engine::GameObject::DestroyImmediate(made);
            throw Engine::InvalidOperationException("The template CustomerView has no CustomerView.");
        }
        // The model keeps its local placement under the customer.
        Engine::Resources::Instantiate(entry.model, made->GetTransform());
        // Must follow the model's instantiation, because it searches the children for the
        // animation player and the colliders.
        view->Initialize();
        views.push_back(view);
    }
    return views;
}
