#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/app/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

/// Base of scene components of which one instance lives, kept across scene loads.
///
/// `Instance` finds the instance in the loaded scenes, or builds it from the template
/// "Singletons/" + the type name, or creates an object for it; each instance is initialised once. A
/// second copy that wakes while another is registered destroys its own object at once. T is the
/// concrete subclass.
template <class T>
class SceneSingleton : public Engine::Behaviour {
public:
    /// The one instance, found or made on first use and initialised once.
    static T* Instance();

protected:
    /// The wake step: survive scene loads, and remove this copy when another is the instance.
    void Awake() override;
    /// Sets the instance up; runs once per instance, from `Instance`.
    virtual void Initialize() {}

private:
    /// The name of T without namespaces, as templates are named.
    static std::string SingletonTypeName();

    static inline Engine::Weak<T> instance;
    bool initialized = false;
};

template <class T>
T* SceneSingleton<T>::Instance() {
    if (!instance) {
        if (T* found = Engine::FindObjectOfType<T>()) {
            instance = found;
        } else {
            const std::string name = SingletonTypeName();
            if (const Engine::Prefab* prefab = Engine::Resources::LoadPrefab("Singletons/" + name)) {
                Engine::GameObject* made = Engine::Resources::Instantiate(*prefab);
                T* component = made->GetComponent<T>();
                if (component == nullptr) {
                    throw Engine::InvalidOperationException("The template 'Singletons/" + name + "' has no " +
                                                            name + " component.");
                }
                instance = component;
            } else {
                instance = Engine::GameObject::Create(name)->AddComponent<T>();
            }
        }
    }
    T* current = instance.Get();
    if (current == nullptr) {
        throw Engine::InvalidOperationException("The " + SingletonTypeName() +
                                                " instance was destroyed while it woke.");
    }
    SceneSingleton& base = *current;
    if (!base.initialized) {
        // Marked first, so an Initialize that asks for the instance does not start over.
        base.initialized = true;
        base.Initialize();
    }
    return current;
}

template <class T>
void SceneSingleton<T>::Awake() {
    if (Engine::Application::isPlaying())
        Engine::GameObject::DontDestroyOnLoad(GetGameObject());
    const T* registered = instance.Get();
    if (registered != nullptr && registered != static_cast<const T*>(this)) {
        Engine::GameObject::DestroyImmediate(GetGameObject());
    }
}

template <class T>
std::string SceneSingleton<T>::SingletonTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : typeid(T).name();
    const auto angle = full.find('<');
    const auto scope = full.rfind("::", angle == std::string::npos ? full.size() : angle);
    return scope == std::string::npos ? full : full.substr(scope + 2);
}
