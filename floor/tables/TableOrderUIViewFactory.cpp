/*
 * Instantiates the icon template under the given parent, finds its view component and fills in the
 * sprite for the requested look. The caller gets a reference and no ownership: the view lives on
 * the new scene object until its Dispose destroys that object.
 */
#include "floor/tables/TableOrderUIViewFactory.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "floor/order_views/IOrderProductVisualDatabase.h"
#include "floor/tables/TableOrderUIView.h"
#include "foundation/core/Exceptions.h"

ITableOrderUIView& TableOrderUIViewFactory::Create(OrderProductVisualId visualId, Engine::Transform* parent) {
    Engine::GameObject* element = Engine::Resources::Instantiate(TableOrderUIView::TEMPLATE_NAME, parent);
    TableOrderUIView* view = element != nullptr ? element->GetComponent<TableOrderUIView>() : nullptr;
    if (view == nullptr) {
        // An instance without the view component is destroyed before the throw, so this failure
        // leaves no stray element under the parent.
        if (element != nullptr)
            Engine::GameObject::Destroy(element);
        throw Quorvane::InvalidOperationException(std::string("The template ") +
                                                  TableOrderUIView::TEMPLATE_NAME + " makes no dish icon.");
    }
    if (productDatabase != nullptr)
        view->SetIcon(productDatabase->GetById(visualId).icon);
    return *view;
}
