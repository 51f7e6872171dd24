#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

/// A scene object: a name, an active flag, a layer, a transform and components.
///
/// Objects are owned by the engine's world and live until destroyed; Destroy takes effect at the end
/// of the frame, DestroyImmediate at once. Handles to destroyed objects are kept safe through Weak.
class GameObject final : public Object {
public:
    /// Creates an active object under the parent, or as a root of the scene being built (else of the
    /// active scene) when there is no parent.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// The same, with a transform of the given type (for example a UI rectangle).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    Transform* GetTransform() const { return transform; }

    /// Adds a component; Awake and OnEnable run inside the call when the object is active. Null when
    /// those hooks destroyed the component or its object.
    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);

    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    Scene* GetScene() const { return scene; }
    /// True while a Destroy of this object waits for the end of the frame.
    bool IsPendingDestroy() const { return pendingDestroy; }

    /// Keeps the object (a root) alive across single scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    /// Destroys a scene object or a component at the end of the frame.
    static void Destroy(Object* object);
    /// Destroys a scene object or a component at once.
    static void DestroyImmediate(Object* object);
    /// The first active object with the name in any loaded scene, or null.
    static GameObject* Find(const std::string& name);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void AddToScene(Scene* target);

    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    Scene* scene = nullptr;
    bool activeSelf = true;
    bool pendingDestroy = false;
    bool destroying = false;
    int layer = 0;
};

namespace detail {
template <class T>
void CollectInChildren(const Transform* t, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
    const GameObject* go = t->GetGameObject();
    if (!includeInactive && !go->ActiveInHierarchy())
        return;
    for (const auto& c : go->Components()) {
        if (auto* typed = CachedCast<T>(c.get())) {
            out.push_back(typed);
            if (firstOnly)
                return;
        }
    }
    for (Transform* child : t->Children()) {
        CollectInChildren(child, includeInactive, out, firstOnly);
        if (firstOnly && !out.empty())
            return;
    }
}
}  // namespace detail

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    GameObject* go = Create(std::move(name), nullptr);
    // Replace the plain transform by the requested kind before anything refers to it.
    auto replacement = std::make_unique<TTransform>();
    replacement->owner = go;
    replacement->awoken = true;
    replacement->live = true;
    Transform* old = go->transform;
    go->transform = replacement.get();
    go->components.front() = std::move(replacement);
    (void)old;
    if (parent)
        go->transform->SetParent(parent, false);
    return go;
}

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    const auto life = raw->Life();
    Attach(std::move(component));
    // Awake may have destroyed the new component (or its object) at once.
    return life->destroyed ? nullptr : raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components) {
        if (auto* typed = CachedCast<T>(c.get()))
            return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components) {
        if (auto* typed = CachedCast<T>(c.get()))
            out.push_back(typed);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::CollectInChildren<T>(transform, includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::CollectInChildren<T>(transform, includeInactive, out, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform; t != nullptr; t = t->Parent()) {
        if (auto* found = t->GetGameObject()->GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner ? owner->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner ? owner->GetComponentInParent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}

/// Creates a copy-free stand-in for the engine's FindObjectOfType: the first live component of the
/// type in any loaded scene (inactive objects included when asked).
template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace Engine
