#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "foundation/extensions/RectRelativeExtents.h"

/// Geometry of UI rectangles. Each extent is the distance from the pivot to one edge, scaled by the
/// world scale unless `localPosition` asks for local units.
class RectTransformExtensions {
public:
    /// From the pivot up to the top edge.
    static float GetTopExtent(const Engine::RectTransform& rect, bool localPosition);
    /// From the pivot down to the bottom edge.
    static float GetBottomExtent(const Engine::RectTransform& rect, bool localPosition);
    /// From the pivot to the right edge.
    static float GetRightExtent(const Engine::RectTransform& rect, bool localPosition);
    /// From the pivot to the left edge.
    static float GetLeftExtent(const Engine::RectTransform& rect, bool localPosition);
    /// The extents of the opposite sides: Upper holds the bottom extent, Lower the top, Right the left
    /// and Left the right.
    static RectRelativeExtents GetRelativeExtents(const Engine::RectTransform& rect, bool localPosition);

    /// A corner of the local rectangle (z 0) in world space.
    static Engine::Vector3 GetTopLeftWorldCorner(const Engine::RectTransform& rectTransform);
    static Engine::Vector3 GetTopRightWorldCorner(const Engine::RectTransform& rectTransform);
    static Engine::Vector3 GetBottomLeftWorldCorner(const Engine::RectTransform& rectTransform);
    static Engine::Vector3 GetBottomRightWorldCorner(const Engine::RectTransform& rectTransform);

    /// Positioned at the bottom-left world corner, sized by the rectangle times the world scale.
    static Engine::Rect GetWorldRect(const Engine::RectTransform& rectTransform);
    /// Sized by the rectangle times the world scale and centred on the world position, whatever the
    /// pivot.
    static Engine::Rect ToScreenSpace(const Engine::RectTransform& transform);

    /// A point drawn between the local rectangle's minimum and maximum corners.
    static Engine::Vector2 GetRandomLocalPosition(const Engine::RectTransform& rect);
    /// A point drawn between the rectangle's minimum and maximum corners.
    static Engine::Vector2 GetRandomLocalPosition(const Engine::Rect& rect);
    /// A point drawn between the lower and the upper anchor.
    static Engine::Vector2 GetRandomAnchoredPosition(const Engine::RectTransform& rect);
};
