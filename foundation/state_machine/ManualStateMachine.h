#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Quorvane::ManualStateMachine {

/// Switches between states that are scene components under one parent: the active state's object
/// is on, the others are off. States are known by their runtime type; TBase is the state component
/// type.
template <class TBase>
class ManualStateMachine {
public:
    ManualStateMachine() = default;
    /// Sets up with the parent component's transform.
    explicit ManualStateMachine(const Engine::Component& parent) { Setup(*parent.GetTransform()); }
    /// Sets up with the parent transform.
    explicit ManualStateMachine(const Engine::Transform& parent) { Setup(parent); }

    /// Registers every TBase below the parent (itself and inactive objects included) under its
    /// runtime type, switches each state's object off and marks the machine initialised. Two states
    /// of one type are an ArgumentException.
    void Setup(const Engine::Transform& parent) {
        states.clear();
        index.clear();
        for (TBase* state : parent.GetGameObject()->template GetComponentsInChildren<TBase>(true)) {
            const std::type_index type(typeid(*state));
            if (!index.emplace(type, states.size()).second) {
                throw Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                                state->TypeName());
            }
            states.emplace_back(type, Engine::Weak<TBase>(state));
        }
        for (auto& [type, state] : states) {
            if (TBase* s = state.Get())
                s->GetGameObject()->SetActive(false);
        }
        initialized = true;
    }

    /// The state registered for T (null when its object was destroyed); an unknown type is a
    /// KeyNotFoundException.
    template <class T>
    T* GetState() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    /// Makes the state of T active (switching the former one off and it on) and returns it; the
    /// active state is returned untouched.
    template <class T>
    T* ChangeState() {
        return static_cast<T*>(ChangeState(std::type_index(typeid(T))));
    }
    /// The same for a runtime type.
    TBase* ChangeState(std::type_index type) {
        TBase* next = Find(type);
        if (next == nullptr) {
            throw Engine::NullReferenceException("The state of type '" + std::string(type.name()) +
                                                 "' has been destroyed.");
        }
        if (next == activeState.Get())
            return next;
        if (TBase* current = activeState.Get())
            current->GetGameObject()->SetActive(false);
        activeState = next;
        next->GetGameObject()->SetActive(true);
        return next;
    }
    /// Changes to the first state, in registration order, that the selector accepts; null and no
    /// change when none does.
    TBase* ChangeState(const std::function<bool(TBase*)>& selector) {
        for (auto& [type, state] : states) {
            TBase* s = state.Get();
            if (s != nullptr && selector(s))
                return ChangeState(type);
        }
        return nullptr;
    }

    /// Switches every state's object off; the active state stays what it was.
    void DisableAll() {
        for (auto& [type, state] : states) {
            if (TBase* s = state.Get())
                s->GetGameObject()->SetActive(false);
        }
    }

    /// The registered states that still exist, in registration order.
    std::vector<TBase*> States() const {
        std::vector<TBase*> out;
        for (const auto& [type, state] : states) {
            if (TBase* s = state.Get())
                out.push_back(s);
        }
        return out;
    }
    /// The state made active last, or null.
    TBase* ActiveState() const { return activeState.Get(); }
    bool Initialized() const { return initialized; }

private:
    TBase* Find(std::type_index type) const {
        auto it = index.find(type);
        if (it == index.end()) {
            throw Engine::KeyNotFoundException("The given key '" + std::string(type.name()) +
                                               "' was not present in the dictionary.");
        }
        return states[it->second].second.Get();
    }

    std::vector<std::pair<std::type_index, Engine::Weak<TBase>>> states;
    std::unordered_map<std::type_index, std::size_t> index;
    Engine::Weak<TBase> activeState;
    bool initialized = false;
};

}  // namespace Quorvane::ManualStateMachine
