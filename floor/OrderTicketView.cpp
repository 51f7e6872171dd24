/*
 * Places, shows and destroys the ticket by forwarding to the component's own transform and game
 * object, and sets its picture on the food renderer.
 */
#include "floor/OrderTicketView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

Engine::Vector3 OrderTicketView::Position() const {
    return GetTransform()->Position();
}

void OrderTicketView::SetPosition(Engine::Vector3 value) {
    GetTransform()->SetPosition(value);
}

Engine::Quaternion OrderTicketView::Rotation() const {
    return GetTransform()->Rotation();
}

void OrderTicketView::SetRotation(Engine::Quaternion value) {
    GetTransform()->SetRotation(value);
}

void OrderTicketView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void OrderTicketView::SetFoodIcon(const std::string& sprite) {
    // The renderer is held weakly: if none was set, or it has been destroyed, the icon is silently
    // left out.
    if (Engine::SpriteRenderer* renderer = foodRenderer.Get())
        renderer->SetSprite(sprite);
}

void OrderTicketView::SetParent(Engine::Transform* parent) {
    Engine::Transform* t = GetTransform();
    t->SetParent(parent, false);
    // Resetting after the re-parenting drops whatever local placement the ticket had, so it sits
    // exactly on its new parent.
    t->SetLocalPosition(Engine::Vector3::Zero());
    t->SetLocalRotation(Engine::Quaternion::Identity());
}

void OrderTicketView::Dispose() {
    // This takes the whole game object, not just this component, so callers must drop their
    // references to the view.
    Engine::GameObject::Destroy(GetGameObject());
}
