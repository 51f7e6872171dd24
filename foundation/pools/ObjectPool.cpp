#include "foundation/pools/ObjectPool.h"
#include "engine/scene/GameObject.h"

#include <string>

ObjectPool::ObjectPool(Engine::Prefab objectTemplate, int preloadSize, Engine::GameObject* parent)
    : objectTemplate(std::move(objectTemplate)), parent(parent) {
    if (preloadSize < 0) {
        throw Engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'capacity')");
    }
    pool.reserve(static_cast<std::size_t>(preloadSize));
    for (int i = 0; i < preloadSize; ++i) {
        PoolableObject* element = CreateElement();
        element->idle = true;
        pool.emplace_back(element);
    }
}

ObjectPool::~ObjectPool() {
    life->destroyed = true;
}

PoolableObject* ObjectPool::CreateElement() {
    Engine::GameObject* holder = parent.Get();
    Engine::GameObject* made =
        Engine::Resources::Instantiate(objectTemplate, holder ? holder->GetTransform() : nullptr);
    auto* element = made->GetComponent<PoolableObject>();
    if (element == nullptr) {
        Engine::GameObject::DestroyImmediate(made);
        throw Engine::InvalidOperationException("The template '" + objectTemplate.name +
                                                "' has no PoolableObject.");
    }
    element->OnCreate(*this);
    return element;
}

PoolableObject* ObjectPool::GetElement() {
    PoolableObject* element = nullptr;
    while (element == nullptr && !pool.empty()) {
        element = pool.back().Get();
        pool.pop_back();
    }
    if (element == nullptr)
        element = CreateElement();
    element->idle = false;
    element->OnSpawn();
    return element;
}

void ObjectPool::RestoreElement(PoolableObject* element) {
    if (!Engine::IsAlive(element) || !parent)
        return;
    // A second restore of an idle element would put it in the stack twice and later hand one object
    // to two takers.
    if (element->idle)
        return;
    const Engine::Weak<PoolableObject> handle(element);
    element->OnDespawn();
    Engine::GameObject* holder = parent.Get();
    if (!handle || holder == nullptr)
        return;  // the despawn hook destroyed one of them
    element->idle = true;
    pool.push_back(handle);
    Engine::Transform* transform = element->GetTransform();
    transform->SetParent(holder->GetTransform(), false);
    transform->SetLocalPosition(Engine::Vector3::Zero());
    element->GetGameObject()->SetActive(false);
}
