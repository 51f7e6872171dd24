/*
 * Keeps the element views in a map by panel type and plays the bar's slide clips. Views are held
 * as plain pointers from AddView until RemoveView, which also destroys them.
 */
#include "ui/bottom_bar/BottomBarUIView.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"

void BottomBarUIView::AddView(BottomBarElementType type, IBottomBarElementUIView* view) {
    // An existing entry is left untouched by emplace, so a refused duplicate does not replace the
    // first view.
    if (!elements.emplace(type, view).second) {
        throw Engine::ArgumentException(
            std::string("An item with the same key has already been added. Key: ") + NameOf(type));
    }
}

void BottomBarUIView::RemoveView(BottomBarElementType type) {
    auto it = elements.find(type);
    if (it == elements.end())
        return;
    IBottomBarElementUIView* view = it->second;
    // Erased before Destroy, so the map no longer holds the view while it is being destroyed.
    elements.erase(it);
    if (view != nullptr)
        view->Destroy();
}

void BottomBarUIView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void BottomBarUIView::Show() {
    if (Engine::Animation* animation = slideAnimation.Get())
        animation->Play(SLIDE_IN_ANIMATION);
}

void BottomBarUIView::Hide() {
    if (Engine::Animation* animation = slideAnimation.Get())
        animation->Play(SLIDE_OUT_ANIMATION);
}

void BottomBarUIView::SetParts(Engine::Transform* container, Engine::Animation* animation) {
    elementsContainer = container;
    slideAnimation = animation;
}
