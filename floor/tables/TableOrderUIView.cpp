/*
 * Passes icon changes on to two images held by weak references, so a call that needs an image does
 * nothing, or reads as an empty name or as hidden, when that image is unset or gone.
 */
#include "floor/tables/TableOrderUIView.h"

#include "engine/scene/GameObject.h"

void TableOrderUIView::DisableBackground() {
    if (Engine::Image* image = background.Get())
        image->GetGameObject()->SetActive(false);
}

void TableOrderUIView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void TableOrderUIView::SetIcon(const std::string& sprite) {
    if (Engine::Image* image = icon.Get())
        image->SetSprite(sprite);
}

void TableOrderUIView::SetSiblingIndex(int index) {
    GetTransform()->SetSiblingIndex(index);
}

// Destroys the whole game object, so holders must drop their pointer afterwards; the flag turns a
// repeated call into a no-op.
void TableOrderUIView::Dispose() {
    if (disposed)
        return;
    disposed = true;
    Engine::GameObject::Destroy(GetGameObject());
}

std::string TableOrderUIView::Icon() const {
    const Engine::Image* image = icon.Get();
    return image != nullptr ? image->Sprite() : std::string();
}

bool TableOrderUIView::BackgroundShown() const {
    const Engine::Image* image = background.Get();
    return image != nullptr && image->GetGameObject()->ActiveSelf();
}
