#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Position, rotation and scale of a scene object, relative to its parent.
///
/// The world placement is computed when first asked for and kept until the transform or one above it
/// changes, so reading positions costs no walk up the hierarchy.
class Transform : public Component {
public:
    Transform* Parent() const { return parent; }
    /// Re-parents; with keepWorld the world placement stays, otherwise the local one does.
    void SetParent(Transform* newParent, bool keepWorld = true);

    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(static_cast<std::size_t>(index)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    Transform* Find(const std::string& childName) const;
    bool IsChildOf(const Transform* other) const;
    Transform* Root();

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& p) { Replace(localPosition, p); }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& r) { Replace(localRotation, r); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& s) { Replace(localScale, s); }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& r);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    /// The product of the scales up the hierarchy (ignores rotation skew).
    Vector3 LossyScale() const;
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    /// Moves in world space.
    void Translate(const Vector3& delta) { SetPosition(Position() + delta); }

    Matrix4x4 LocalToWorldMatrix() const { return Placement().localToWorld; }
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const { return Placement().localToWorld.MultiplyPoint(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint(p); }

    /// Changes whenever the world placement changes after it was last read, through this transform or
    /// one above it; a kept placement is still right while it stays.
    std::uint64_t WorldVersion() const { return worldVersion; }
    /// Changes whenever any transform is re-parented, so hierarchy lookups can be kept until then.
    static std::uint64_t HierarchyVersion() { return hierarchyVersion; }

    /// Moves on whenever something a UI layout reads changes in this transform's subtree: a UI
    /// rectangle's shape or local placement, an object's activity, a component added, removed or
    /// switched, the children or their order, a layout element's or group's settings. A tree whose
    /// root still shows the stamp it was laid out at, and the same rectangle, would be placed as it is.
    std::uint64_t LayoutStamp() const { return layoutStamp; }
    /// Notes such a change here, and so in every subtree above.
    void MarkLayoutChanged() {
        for (Transform* t = this; t != nullptr && t->layoutStamp != layoutEpoch; t = t->parent)
            t->layoutStamp = layoutEpoch;
    }
    /// Starts a layout run: the stamp every change so far carries at most. Changes from now on (the
    /// run's own included) carry a later one.
    static std::uint64_t BeginLayoutRun() { return layoutEpoch++; }

    /// Set by a layout group that places this transform, until it is re-parented: moving it then
    /// changes what the parent's layout would do (put it back), so a move is a change the layouts read.
    /// A transform no layout places moves freely (an animated icon) without unsettling the tree.
    void SetLaidOutByParent() { laidOutByParent = true; }

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    // This transform and every one below it must compute their world placement again.
    void MarkWorldChanged();
    // Sets a local value; the same value again (layouts and followers set theirs every frame) keeps
    // the placements below.
    template <class V>
    void Replace(V& field, const V& value) {
        if (std::memcmp(&field, &value, sizeof(V)) == 0)
            return;
        field = value;
        MarkWorldChanged();
        if (laidOutByParent && parent != nullptr)
            parent->MarkLayoutChanged();
    }

    struct WorldPlacement {
        Matrix4x4 localToWorld;
        Matrix4x4 worldToLocal;
        Quaternion rotation;
        bool valid = false;
        bool inverseValid = false;
    };
    const WorldPlacement& Placement() const;

    static inline std::uint64_t hierarchyVersion = 0;
    // Marks carry the current epoch; a walk up stops at a transform marked in it already, whose
    // parents are marked too.
    static inline std::uint64_t layoutEpoch = 1;

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    mutable WorldPlacement cached;
    std::uint64_t worldVersion = 0;
    std::uint64_t layoutStamp = 0;
    bool laidOutByParent = false;
};

}  // namespace Engine
