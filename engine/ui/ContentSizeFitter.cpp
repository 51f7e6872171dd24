/*
 * Sizes a rectangle from what LayoutUtility measures, one axis per call of Fit. Enabling and the
 * late update do not call Fit themselves but hand the rectangle to LayoutRebuilder.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/CachedCast.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::Fit(int axis) {
    auto* rect = CachedCast<RectTransform>(GetTransform());
    // Axis 0 is horizontal and any other value vertical. An unconstrained axis, or an object with
    // a plain transform, keeps its size.
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (rect == nullptr || mode == FitMode::Unconstrained)
        return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::OnEnable() {
    if (auto* rect = CachedCast<RectTransform>(GetTransform()))
        LayoutRebuilder::RebuildFromTopController(*rect, false);
}

void ContentSizeFitter::LateUpdate() {
    if (auto* rect = CachedCast<RectTransform>(GetTransform()))
        LayoutRebuilder::RebuildFromTopController(*rect);
}

}  // namespace Engine
