/*
 * Instantiates the element template under a parent and returns the view component found on it.
 */
#include "ui/bottom_bar/BottomBarElementUIViewFactory.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "ui/bottom_bar/BottomBarElementUIView.h"

IBottomBarElementUIView* BottomBarElementUIViewFactory::Create(Engine::Transform* parent) {
    Engine::GameObject* made = Engine::Resources::Instantiate(TEMPLATE_NAME, parent);
    auto* view = made->GetComponent<BottomBarElementUIView>();
    // The copy already sits under the parent by now, so it is destroyed before the throw;
    // otherwise an object without a view would stay there.
    if (view == nullptr) {
        Engine::GameObject::Destroy(made);
        throw Engine::InvalidOperationException(std::string("Template '") + TEMPLATE_NAME +
                                                "' has no BottomBarElementUIView");
    }
    return view;
}
