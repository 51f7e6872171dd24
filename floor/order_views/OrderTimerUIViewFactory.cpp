/*
 * Instantiates the timer template under a parent and returns its view, throwing when the template
 * carries none.
 */
#include "floor/order_views/OrderTimerUIViewFactory.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "floor/order_views/OrderTimerUIView.h"
#include "foundation/core/Exceptions.h"

OrderTimerUIView* OrderTimerUIViewFactory::Create(Engine::Transform* parent) {
    Engine::GameObject* made = Engine::Resources::Instantiate(OrderTimerUIView::TEMPLATE_NAME, parent);
    auto* view = made->GetComponent<OrderTimerUIView>();
    if (view == nullptr) {
        // The copy is removed before the throw, since the caller gets no pointer to remove it by.
        Engine::GameObject::DestroyImmediate(made);
        throw Quorvane::InvalidOperationException("The template 'OrderTimerUIView' has no timer view.");
    }
    return view;
}
