/*
 * Applies the customer's place, turn and parent to the scene object and prepares its animation.
 * The animal model must be below the view before Initialize, which searches the children for the
 * animation player.
 */
#include "floor/customers/CustomerView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void CustomerView::Awake() {
    WorldClickable::Awake();
    transformCache = GetTransform();
    // Fills the reference only when it is empty, so an animation view set earlier is kept.
    if (animationView.Get() == nullptr)
        animationView = GetGameObject()->GetComponent<CustomerAnimationView>();
}

Engine::Vector3 CustomerView::Position() const {
    return GetTransform()->Position();
}

void CustomerView::SetPosition(Engine::Vector3 position) {
    if (Engine::Transform* t = transformCache.Get())
        t->SetPosition(position);
}

void CustomerView::SetRotation(Engine::Quaternion rotation) {
    if (Engine::Transform* t = transformCache.Get())
        t->SetRotation(rotation);
}

void CustomerView::SetParent(Engine::Transform* parent) {
    GetTransform()->SetParent(parent, false);
}

void CustomerView::Initialize() {
    if (CustomerAnimationView* animation = animationView.Get())
        animation->Initialize();
    RefreshColliders();
}

void CustomerView::Dispose() {
    // Destroys the whole scene object, including the animal model under it.
    Engine::GameObject::Destroy(GetGameObject());
}
