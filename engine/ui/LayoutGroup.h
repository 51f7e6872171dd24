#pragma once

#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Space kept free inside a rectangle's edges.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

/// Where children sit when they do not fill the room: row (upper, middle, lower) by column (left,
/// centre, right).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Base of the controllers that place their active child rectangles.
///
/// The layout of the tree it belongs to runs when it is enabled and, while it stays active and
/// enabled, after every frame's updates: sizes are computed bottom-up and set top-down, all
/// horizontal ones before the vertical.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const { return padding; }
    void SetPadding(const RectOffset& value) { SetLayoutInput(padding, value); }
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value) { SetLayoutInput(childAlignment, value); }

    /// Collects the children that take part (active rectangles), then the sizes along x.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin.x; }
    float PreferredWidth() const override { return totalPreferred.x; }
    float FlexibleWidth() const override { return totalFlexible.x; }
    float MinHeight() const override { return totalMin.y; }
    float PreferredHeight() const override { return totalPreferred.y; }
    float FlexibleHeight() const override { return totalFlexible.y; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

    RectTransform* OwnRect() const { return CachedCast<RectTransform>(GetTransform()); }
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren; }
    /// Where the children's block starts along the axis (0 x, 1 y measured down from the top),
    /// from the padding, the room left and the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// 0, 0.5 or 1: the alignment's share along the axis.
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMinSize, float totalPreferredSize, float totalFlexibleSize,
                               int axis);
    float GetTotalMinSize(int axis) const { return axis == 0 ? totalMin.x : totalMin.y; }
    float GetTotalPreferredSize(int axis) const { return axis == 0 ? totalPreferred.x : totalPreferred.y; }
    float GetTotalFlexibleSize(int axis) const { return axis == 0 ? totalFlexible.x : totalFlexible.y; }
    /// Places the child `pos` units in from the left (axis 0) or top (axis 1) edge, keeping its size.
    static void SetChildAlongAxis(RectTransform& rect, int axis, float pos);
    /// The same with the given size.
    static void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size);

private:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren;
    Vector2 totalMin, totalPreferred, totalFlexible;
};

}  // namespace Engine
