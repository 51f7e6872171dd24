#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/core/Exceptions.h"
#include "foundation/lazy/ILazy.h"

/// A screen view made on first use, on the main thread. The view is a scene component, so it may be
/// destroyed with its scene while the lazy value lives on: a destroyed view counts as not made, and
/// the next use makes it again instead of handing out a dead one.
template <class T, class TComponent = T>
class LazySceneView final : public Quorvane::Lazy::ILazy<T> {
public:
    /// `make` returns the new view, or null when it could not be made.
    explicit LazySceneView(std::function<TComponent*()> make) : make(std::move(make)) {}

    /// A view instantiated from the template of the resource path under `parent`; the view is the
    /// first TComponent on the instance or below it.
    static std::unique_ptr<LazySceneView> FromTemplate(std::string path, Engine::Transform* parent) {
        Engine::Weak<Engine::Transform> container(parent);
        const bool hasParent = parent != nullptr;
        return std::make_unique<LazySceneView>(
            [path = std::move(path), container, hasParent]() -> TComponent* {
                if (hasParent && !container)
                    throw Quorvane::InvalidOperationException("The container of \"" + path + "\" is gone.");
                Engine::GameObject* made = Engine::Resources::Instantiate(path, container.Get());
                TComponent* found = made->GetComponentInChildren<TComponent>(true);
                if (found == nullptr) {
                    Engine::GameObject::Destroy(made);
                    throw Quorvane::InvalidOperationException("The template \"" + path +
                                                              "\" has no view of its kind.");
                }
                return found;
            });
    }

    bool IsValueCreated() const override { return view.Get() != nullptr; }
    T& Value() const override {
        if (!view) {
            view = make();
            if (!view)
                throw Quorvane::InvalidOperationException("A lazily made view could not be made.");
        }
        return *view.Get();
    }

private:
    std::function<TComponent*()> make;
    mutable Engine::Weak<TComponent> view;
};
