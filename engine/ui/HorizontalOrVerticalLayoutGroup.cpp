/*
 * Measures and places children in one line, treating the axis along the line and the axis across
 * it differently. Along the line sizes add up and the children share the room; across it the
 * largest child counts and each child is fitted by itself. Measuring and placing read child sizes
 * through the same helper, so they agree on them. Placing along the line uses the totals stored by
 * measuring, so an axis has to be measured before it is placed.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    const bool control = axis == 0 ? controlWidth : controlHeight;
    const bool expand = axis == 0 ? forceExpandWidth : forceExpandHeight;
    if (!control) {
        // A child that is not controlled has a fixed size, so minimum and preferred are equal and
        // it neither shrinks nor grows.
        min = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion raises the weight to at least 1; a child with a larger weight keeps it.
    if (expand)
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis runs across the line: x for a column, y for a row.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : RectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !RectChildren().empty()) {
        // The loop added a spacing after every child, the last included. Three children of 50 with
        // spacing 10 sum to 180 and need 170. An empty group added none, so it is left out.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const RectTransform* own = OwnRect();
    const float size = own ? (axis == 0 ? own->Rect().width : own->Rect().height) : 0;
    const bool control = axis == 0 ? controlWidth : controlHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    if (alongOtherAxis) {
        const float innerSize = size - padding;
        for (RectTransform* child : RectChildren()) {
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // A child without flexibility stops at its preferred size, a flexible one may fill the
            // inner size. With 200 inside, a minimum of 50 and a preferred size of 120, they get
            // 120 and 200. Taking the maximum with min keeps the bounds in order for std::clamp.
            const float required =
                std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nothing flexible the children stay at their preferred sizes and the line is aligned
        // as one block. Otherwise the surplus is split by weight: 60 left over a total weight of 3
        // gives 20 per unit.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Places the size between the minimum and preferred totals: 200 between 100 and 300 gives 0.5,
    // so a child of 40 to 100 gets 70. Equal totals would divide by zero, and a group below its
    // minimum leaves children at their minimum, running past its end.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : RectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            // The child keeps its size and is aligned in its slot: 60 in a slot of 100 at
            // alignment 0.5 starts 20 further in.
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot and not by the child's own size, so an uncontrolled child does not
        // pull the next one closer.
        pos += childSize + spacing;
    }
}

}  // namespace Engine
