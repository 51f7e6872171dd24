/*
 * Makes the popup from its template and shares it through a static weak reference. Separate lazy
 * values therefore lead to the same popup while it lives, under the parent given by the call that
 * made it.
 */
#include "app/shell/CloseGamePopupViewFactory.h"

#include "app/shell/CloseGamePopupUIView.h"
#include "common/shell/LazySceneView.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"

std::unique_ptr<Quorvane::Lazy::ILazy<CloseGamePopupUIView>> CloseGamePopupViewFactory::LazyCreateUI(
    Engine::Transform* parent) {
    // Held weakly because first use may come long after this call; CreateUI gets null if the
    // container is gone by then.
    Engine::Weak<Engine::Transform> container(parent);
    return std::make_unique<LazySceneView<CloseGamePopupUIView>>(
        [container]() -> CloseGamePopupUIView* { return &CreateUI(container.Get()); });
}

CloseGamePopupUIView& CloseGamePopupViewFactory::CreateUI(Engine::Transform* parent) {
    if (CloseGamePopupUIView* existing = instance.Get())
        return *existing;
    Engine::GameObject* made = Engine::Resources::Instantiate(TEMPLATE_PATH, parent);
    auto* popup = made->GetComponentInChildren<CloseGamePopupUIView>(true);
    if (popup == nullptr) {
        // Removes the useless instance before throwing, so it does not stay in the scene.
        Engine::GameObject::Destroy(made);
        throw Quorvane::InvalidOperationException("The template \"CloseGamePopupUIView\" has no popup.");
    }
    instance = popup;
    return *popup;
}
