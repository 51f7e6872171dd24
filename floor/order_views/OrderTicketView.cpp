/*
 * Places, shows, pictures and destroys one ticket card by forwarding each call to the card's own
 * transform, object and sprite renderer. The only state kept is a weak link to that renderer, so
 * the getters read back what the engine objects hold. SetFoodRenderer has to run before
 * SetFoodIcon can have any effect.
 */
#include "floor/order_views/OrderTicketView.h"

#include "engine/render/SpriteRenderer.h"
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
    if (Engine::SpriteRenderer* renderer = foodRenderer.Get())
        renderer->SetSprite(sprite);
}

void OrderTicketView::SetParent(Engine::Transform* parent) {
    Engine::Transform* t = GetTransform();
    t->SetParent(parent, false);
    // Clears any offset and turn left from an earlier placement, so the card sits exactly on its
    // new parent.
    t->SetLocalPosition({});
    t->SetLocalRotation(Engine::Quaternion::Identity());
}

void OrderTicketView::Dispose() {
    Engine::GameObject::Destroy(GetGameObject());
}

bool OrderTicketView::Active() const {
    return GetGameObject()->ActiveSelf();
}

std::string OrderTicketView::FoodIcon() const {
    const Engine::SpriteRenderer* renderer = foodRenderer.Get();
    return renderer != nullptr ? renderer->Sprite() : std::string();
}
