/*
 * Switches a component on and off, choosing which lifecycle hooks run, and passes changes in its
 * wish for updates on to the world. The enabled flag is the request and live the state reached:
 * SetEnabled brings the two together only while the owner is active in the hierarchy, and
 * otherwise runs no hook. The setters return early on an unchanged value.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <memory>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

Component::~Component() = default;

Transform* Component::GetTransform() const {
    return owner ? owner->GetTransform() : nullptr;
}

void Component::SetEnabled(bool value) {
    if (enabled == value)
        return;
    enabled = value;
    MarkLayoutChanged();
    if (owner == nullptr || destroying || !owner->ActiveInHierarchy())
        return;
    if (value && !live) {
        if (!awoken) {
            // Set before the call, so a SetEnabled made from within Awake cannot run Awake a
            // second time.
            awoken = true;
            Awake();
        }
        World::Get().SetLive(this, true);
        OnEnable();
    } else if (!value && live) {
        World::Get().SetLive(this, false);
        OnDisable();
    }
}

void Component::WantUpdates(bool value) {
    if (wantsUpdates == value)
        return;
    wantsUpdates = value;
    World::Get().SetWantsUpdates(this);
}

void Component::WantLateUpdates(bool value) {
    if (wantsLateUpdates == value)
        return;
    wantsLateUpdates = value;
    World::Get().SetWantsLateUpdates(this);
}

void Component::MarkLayoutChanged() const {
    if (owner != nullptr)
        owner->GetTransform()->MarkLayoutChanged();
}

bool Component::IsActiveAndEnabled() const {
    return owner != nullptr && enabled && !IsDestroyed() && owner->ActiveInHierarchy();
}

std::string Component::TypeName() const {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : typeid(*this).name();
    // The backward search for "::" starts at the first '<', which keeps template arguments whole:
    // Engine::Box<Game::Item> gives Box<Game::Item>.
    auto angle = full.find('<');
    auto scope = full.rfind("::", angle == std::string::npos ? full.size() : angle);
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

std::string Component::ToString() const {
    return (owner ? owner->Name() : std::string("null")) + " (" + TypeName() + ")";
}

}  // namespace Engine
