/*
 * Reduces the sizes that a rectangle's live layout elements report to one value per axis, the
 * largest.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/ILayoutElement.h"

namespace Engine {
namespace {

template <class Get>
float Property(const RectTransform& rect, Get get, float fallback) {
    float best = fallback;
    bool found = false;
    for (ILayoutElement* e : LayoutUtility::LiveComponents<ILayoutElement>(rect.GetGameObject())) {
        const float v = get(*e);
        // A negative value means the element reports nothing for this property, so it neither wins
        // nor counts as found.
        if (v < 0)
            continue;
        // The first usable value replaces the fallback instead of competing with it: -1, 30 and 20
        // give 30, while -1 alone leaves the fallback.
        best = found ? std::max(best, v) : v;
        found = true;
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Property(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = Property(
        rect,
        [axis](const ILayoutElement& e) { return axis == 0 ? e.PreferredWidth() : e.PreferredHeight(); }, 0);
    // A minimum of 50 with a preferred size of 30 yields 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Property(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); },
        0);
}

}  // namespace Engine
