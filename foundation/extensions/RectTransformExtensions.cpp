/*
 * Measures UI rectangles: pivot-to-edge extents, world corners, world-sized rectangles and random
 * points. Extents and rectangle sizes come from the local rectangle multiplied by the world scale,
 * while corners go through the full local-to-world matrix. The functions keep no state and only
 * read the transform they are given.
 */
#include "foundation/extensions/RectTransformExtensions.h"

#include "foundation/extensions/VectorExtensions.h"

namespace {
// A scale of one leaves local units unchanged, so the four extent methods need a single formula
// for both modes.
Engine::Vector3 Scale(const Engine::RectTransform& rect, bool localPosition) {
    return localPosition ? Engine::Vector3::One() : rect.LossyScale();
}
// The local rectangle lies in the plane z = 0, so two coordinates are enough to name a corner.
Engine::Vector3 WorldPoint(const Engine::RectTransform& rect, float x, float y) {
    return rect.LocalToWorldMatrix().MultiplyPoint({x, y, 0});
}
}  // namespace

// The pivot is a fraction of the height measured from the bottom, so the part above it is `1 -
// pivot.y`. With height 100, pivot 0.25 and scale 1, the top extent is 75 and the bottom extent
// 25; together they make up the whole height.
float RectTransformExtensions::GetTopExtent(const Engine::RectTransform& rect, bool localPosition) {
    return rect.Rect().height * (1 - rect.Pivot().y) * Scale(rect, localPosition).y;
}

float RectTransformExtensions::GetBottomExtent(const Engine::RectTransform& rect, bool localPosition) {
    return rect.Rect().height * rect.Pivot().y * Scale(rect, localPosition).y;
}

// Works like the top extent, on the x axis: the pivot fraction is measured from the left edge, so
// the right side gets the remainder.
float RectTransformExtensions::GetRightExtent(const Engine::RectTransform& rect, bool localPosition) {
    return rect.Rect().width * (1 - rect.Pivot().x) * Scale(rect, localPosition).x;
}

float RectTransformExtensions::GetLeftExtent(const Engine::RectTransform& rect, bool localPosition) {
    return rect.Rect().width * rect.Pivot().x * Scale(rect, localPosition).x;
}

RectRelativeExtents RectTransformExtensions::GetRelativeExtents(const Engine::RectTransform& rect,
                                                                bool localPosition) {
    return {GetBottomExtent(rect, localPosition), GetTopExtent(rect, localPosition),
            GetLeftExtent(rect, localPosition), GetRightExtent(rect, localPosition)};
}

Engine::Vector3 RectTransformExtensions::GetTopLeftWorldCorner(const Engine::RectTransform& rectTransform) {
    const Engine::Rect r = rectTransform.Rect();
    return WorldPoint(rectTransform, r.XMin(), r.YMax());
}

Engine::Vector3 RectTransformExtensions::GetTopRightWorldCorner(const Engine::RectTransform& rectTransform) {
    const Engine::Rect r = rectTransform.Rect();
    return WorldPoint(rectTransform, r.XMax(), r.YMax());
}

Engine::Vector3 RectTransformExtensions::GetBottomLeftWorldCorner(
    const Engine::RectTransform& rectTransform) {
    const Engine::Rect r = rectTransform.Rect();
    return WorldPoint(rectTransform, r.XMin(), r.YMin());
}

Engine::Vector3 RectTransformExtensions::GetBottomRightWorldCorner(
    const Engine::RectTransform& rectTransform) {
    const Engine::Rect r = rectTransform.Rect();
    return WorldPoint(rectTransform, r.XMax(), r.YMin());
}

// The corner follows the whole matrix but the size follows only the scale, so the result matches
// the drawn rectangle while the transform is not rotated. A width of 100 at scale 2 gives 200.
Engine::Rect RectTransformExtensions::GetWorldRect(const Engine::RectTransform& rectTransform) {
    const Engine::Vector3 corner = GetBottomLeftWorldCorner(rectTransform);
    const Engine::Rect r = rectTransform.Rect();
    const Engine::Vector3 scale = rectTransform.LossyScale();
    return {corner.x, corner.y, r.width * scale.x, r.height * scale.y};
}

Engine::Rect RectTransformExtensions::ToScreenSpace(const Engine::RectTransform& transform) {
    const Engine::Rect r = transform.Rect();
    const Engine::Vector3 scale = transform.LossyScale();
    const Engine::Vector2 size{r.width * scale.x, r.height * scale.y};
    const Engine::Vector3 position = transform.Position();
    // Half the size is taken off the position to get the minimum corner. A width of 200 at
    // position x 300 starts at 200 and ends at 400.
    return {position.x - size.x / 2, position.y - size.y / 2, size.x, size.y};
}

Engine::Vector2 RectTransformExtensions::GetRandomLocalPosition(const Engine::RectTransform& rect) {
    return GetRandomLocalPosition(rect.Rect());
}

Engine::Vector2 RectTransformExtensions::GetRandomLocalPosition(const Engine::Rect& rect) {
    return VectorExtensions::RandomRange(rect.Min(), rect.Max());
}

// The bounds here are the anchors, not the rectangle's corners as in GetRandomLocalPosition. When
// both anchors coincide, the two bounds are the same point.
Engine::Vector2 RectTransformExtensions::GetRandomAnchoredPosition(const Engine::RectTransform& rect) {
    return VectorExtensions::RandomRange(rect.AnchorMin(), rect.AnchorMax());
}
