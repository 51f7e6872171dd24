#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class World;

/// A part of a scene object, with the engine's lifecycle hooks.
///
/// Hooks run in the engine's order: Awake when the component is added to an active object (or when
/// its object first becomes active), OnEnable when it becomes active and enabled, Start before its
/// first Update, Update and LateUpdate once per frame while active and enabled, OnDisable when it
/// stops being active and enabled, OnDestroy when destroyed. The default Update and LateUpdate tell the
/// engine that the component has none, so it is not called for them again.
class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return owner; }
    Transform* GetTransform() const;

    /// The component's own switch; only behaviours honour it.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Its object is active in the hierarchy and the component is enabled.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    /// "Object name (Type)".
    std::string ToString() const override;
    /// The C++ type name without namespaces.
    std::string TypeName() const;

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { hasUpdate = false; }
    virtual void LateUpdate() { hasLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Engine-internal: a behaviour ends its routines here when it stops being active.
    virtual void OnDeactivatedInternal() {}
    /// Whether the component is called for Update (on by default). One with nothing to do for a
    /// while (an animation that stopped) switches it off, so the frame passes it by, and on again
    /// when it has: called later in the frame's Update pass, it is still called in that pass.
    void WantUpdates(bool value);
    /// The same for LateUpdate: one whose late hook has nothing to do in its present state leaves the
    /// late pass until that state changes.
    void WantLateUpdates(bool value);
    /// A value the layouts read (a group's spacing, a text's content) changed on this object.
    void MarkLayoutChanged() const;
    /// Sets such a value, marking the change when it is one.
    template <class V>
    void SetLayoutInput(V& field, const V& value) {
        if (field == value)
            return;
        field = value;
        MarkLayoutChanged();
    }

private:
    friend class GameObject;
    friend class World;

    GameObject* owner = nullptr;
    // Registration order: the order the world calls hooks in.
    std::uint64_t sequence = 0;
    // The world's passes that last called Update and LateUpdate, so none is called twice in a pass.
    std::uint64_t updatePass = 0;
    std::uint64_t lateUpdatePass = 0;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    bool wantsUpdates = true;
    bool wantsLateUpdates = true;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool live = false;  // OnEnable has run and OnDisable has not
    bool destroying = false;
};

}  // namespace Engine
