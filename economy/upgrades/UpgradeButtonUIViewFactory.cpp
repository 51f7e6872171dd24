/*
 * Turns an entity type into a menu element: the visual database gives the template's path for the
 * type, and a shared helper instantiates it and fetches the wanted component. Callers get a
 * reference and need no null check, because a failure throws.
 */
#include "economy/upgrades/UpgradeButtonUIViewFactory.h"

#include "economy/upgrades/UpgradeCategoryUIView.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"

namespace {

// A template that cannot be made and one without the component T both end as a null component, so
// one check covers both and the message names the path.
template <class T>
T& InstantiateWith(const std::string& path, Engine::Transform* parent) {
    Engine::GameObject* object = Engine::Resources::Instantiate(path, parent);
    T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (component == nullptr)
        throw Quorvane::InvalidOperationException("The template \"" + path +
                                                  "\" makes no upgrade menu element");
    return *component;
}

}  // namespace

UpgradeButtonUIView& UpgradeButtonUIViewFactory::Create(Engine::Transform* parent, UpgradableEntityType type,
                                                        const UpgradeMenuVisualDatabase& visuals) {
    return InstantiateWith<UpgradeButtonUIView>(visuals.GetByType(type).button, parent);
}

UpgradeCategoryUIView& UpgradeCategoryViewFactory::Create(UpgradableEntityType type,
                                                          const UpgradeMenuVisualDatabase& visuals) {
    return InstantiateWith<UpgradeCategoryUIView>(visuals.GetByType(type).category, nullptr);
}
