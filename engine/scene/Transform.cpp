/*
 * Maintains the parent and child links and the world placement cached on each transform. Placement
 * fills the cache from the top down on demand, and MarkWorldChanged clears it from the changed
 * transform downwards; a valid cache implies valid ones above, which lets the clearing stop early.
 * SetParent is where hierarchy, scene membership, layout stamps and activation meet, so the order
 * of its steps matters. World setters convert to parent space and store local values.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Engine {

void Transform::DetachFromParent() {
    if (parent == nullptr)
        return;
    parent->MarkLayoutChanged();
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
    ++hierarchyVersion;
    MarkWorldChanged();
}

void Transform::MarkWorldChanged() {
    // A transform whose placement is stale has stale ones below it already: a placement is only
    // computed after its parent's.
    if (!cached.valid)
        return;
    cached.valid = false;
    cached.inverseValid = false;
    // Moves only when a computed placement goes stale, so two moves with no Placement call between
    // them count at most once.
    ++worldVersion;
    for (Transform* child : children)
        child->MarkWorldChanged();
}

const Transform::WorldPlacement& Transform::Placement() const {
    if (cached.valid)
        return cached;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    if (parent != nullptr) {
        // The recursion validates all ancestors first. With no rotation and unit scale, a parent
        // at x = 10 and a local x of 1 give world x = 11.
        const WorldPlacement& above = parent->Placement();
        cached.localToWorld = above.localToWorld * local;
        cached.rotation = above.rotation * localRotation;
    } else {
        cached.localToWorld = local;
        cached.rotation = localRotation;
    }
    cached.valid = true;
    cached.inverseValid = false;
    return cached;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    const WorldPlacement& placement = Placement();
    // The inverse is worked out only when asked for, then kept until the placement is next
    // computed.
    if (!placement.inverseValid) {
        cached.worldToLocal = placement.localToWorld.InverseAffine();
        cached.inverseValid = true;
    }
    return cached.worldToLocal;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent)
        return;
    // IsChildOf counts a transform as its own child, so this also refuses parenting to itself; a
    // cycle would make the upward walks endless.
    if (newParent != nullptr && newParent->IsChildOf(this)) {
        throw InvalidOperationException("A transform can't be parented under its own descendant.");
    }
    GameObject* go = GetGameObject();
    // Activity and world values are read under the old parent, because the steps below change what
    // they return.
    const bool wasActive = go->ActiveInHierarchy();
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();

    if (parent == nullptr && go->scene != nullptr) {
        auto& roots = go->scene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
    DetachFromParent();
    parent = newParent;
    // The new parent's layout group, if it has one, claims the placement again when it next runs.
    laidOutByParent = false;
    // DetachFromParent does nothing for a former root, so the version and the placement are marked
    // here as well.
    ++hierarchyVersion;
    MarkWorldChanged();
    if (parent != nullptr) {
        parent->children.push_back(this);
        // The new parents may not carry this subtree's marks yet: mark them first, so the walk up from
        // here, and every later one, reaches them.
        parent->MarkLayoutChanged();
        MarkLayoutChanged();
        // The object and everything below it now belong to the parent's scene.
        Scene* s = parent->GetGameObject()->scene;
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->GetGameObject()->scene = s;
            for (Transform* c : t->children)
                stack.push_back(c);
        }
    } else {
        Scene* s = go->scene ? go->scene : SceneManager::GetActiveScene();
        // Cleared first, or AddToScene would see the same scene and return without listing the
        // object as a root.
        go->scene = nullptr;
        go->AddToScene(s);
    }

    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 becomes local 3; under a parent scale of 0 the 6
        // is stored as it is.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                       div(worldScale.z, parentScale.z)});
    }

    // Moving an active object under an inactive parent changes its effective state although its
    // own flag is untouched, so the change is propagated from here.
    const bool nowActive = go->ActiveInHierarchy();
    if (wasActive != nowActive)
        World::Get().PropagateActivation(go, nowActive);
}

// A root is numbered by its place in the scene's root list, or 0 when it has no scene or is not
// listed.
int Transform::GetSiblingIndex() const {
    if (parent == nullptr) {
        auto* go = GetGameObject();
        if (go->GetScene() == nullptr)
            return 0;
        auto& roots = go->GetScene()->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), go);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent == nullptr)
        return;
    parent->MarkLayoutChanged();
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts places after the removal: in A, B, C, moving A to 3 is clamped to 2 and
    // gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent != nullptr)
        SetSiblingIndex(static_cast<int>(parent->children.size()));
}

// Looks at direct children only, active or not.
Transform* Transform::Find(const std::string& childName) const {
    for (Transform* c : children) {
        if (c->GetGameObject()->Name() == childName)
            return c;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent) {
        if (t == other)
            return true;
    }
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent != nullptr)
        t = t->parent;
    return t;
}

Vector3 Transform::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    return Placement().rotation;
}

void Transform::SetRotation(const Quaternion& r) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * r : r);
}

// Walks the ancestors on each call, unlike the cached placement: a local 2 under a parent's 3
// gives 6.
Vector3 Transform::LossyScale() const {
    Vector3 s = localScale;
    for (const Transform* t = parent; t != nullptr; t = t->parent)
        s = Vector3::Scale(s, t->localScale);
    return s;
}

}  // namespace Engine
