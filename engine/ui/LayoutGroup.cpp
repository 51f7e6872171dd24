/*
 * Collects a group's active child rectangles, stores its computed sizes per axis and turns padding
 * and alignment into child positions. Enabling lays the tree out at once, while the late update
 * goes through the rebuilder's once-per-frame check. The child list is refilled only in the
 * horizontal calculation, so the vertical steps of the same run work on that list.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/CachedCast.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren.clear();
    for (Transform* child : GetTransform()->Children()) {
        auto* r = CachedCast<RectTransform>(child);
        if (r != nullptr && r->GetGameObject()->ActiveInHierarchy())
            rectChildren.push_back(r);
    }
}

void LayoutGroup::OnEnable() {
    if (RectTransform* rect = OwnRect())
        LayoutRebuilder::RebuildFromTopController(*rect, false);
}

void LayoutGroup::LateUpdate() {
    if (RectTransform* rect = OwnRect())
        LayoutRebuilder::RebuildFromTopController(*rect);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rect = OwnRect();
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = rect ? (axis == 0 ? rect->Rect().width : rect->Rect().height) : 0;
    const float surplus = available - required;
    // A 200 wide group with padding 10 on both sides and children needing 100 has a surplus of 80;
    // centred, they start at 10 + 80 * 0.5 = 50. A negative surplus moves centred or far-aligned
    // children back past the padding.
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    // Relies on the enumerators' row by row order: MiddleRight is 5, so 5 % 3 = 2 gives 1 along x
    // and 5 / 3 = 1 gives 0.5 along y.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    if (axis == 0) {
        totalMin.x = min;
        totalPreferred.x = preferred;
        totalFlexible.x = flexible;
    } else {
        totalMin.y = min;
        totalPreferred.y = preferred;
        totalFlexible.y = flexible;
    }
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos) {
    const Vector2 size = rect.SizeDelta();
    SetChildAlongAxis(rect, axis, pos, axis == 0 ? size.x : size.y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) {
    // From now on a move of the child is one this group would undo.
    rect.SetLaidOutByParent();
    // Overwrites the child's anchors on this axis with the chosen edge; the other axis keeps its
    // anchors and size.
    rect.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                       size);
}

}  // namespace Engine
