#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "engine/core/CachedCast.h"
#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// The transform of a UI element: a rectangle around a pivot, sized and placed relative to anchors
/// in its parent's rectangle.
///
/// The local position stays the stored placement; the anchored position (the pivot's offset from the
/// anchor reference point) is read and written through it. Create one with
/// `GameObject::CreateWith<RectTransform>(name, parent)`.
class RectTransform : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    /// The rectangle in local space: its minimum corner is −pivot × size, its size is the size delta
    /// plus the share of the parent's size that the anchors span.
    Engine::Rect Rect() const {
        // Kept until any rectangle's shape or any parent changes: the walk up the parents is otherwise
        // repeated by every layout, anchor and hit test that asks.
        const std::uint64_t shape = shapeVersion.load(std::memory_order_relaxed);
        if (rectShape != shape || rectHierarchy != HierarchyVersion()) {
            const Vector2 size = Size();
            rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
            rectShape = shape;
            rectHierarchy = HierarchyVersion();
        }
        return rect;
    }
    /// The point the rectangle is placed and scaled around, as fractions of its size.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(const Vector2& value) { Reshape(pivot, value); }
    /// The lower anchor: a point in the parent's rectangle as fractions of its size.
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(const Vector2& value) { Reshape(anchorMin, value); }
    /// The upper anchor.
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(const Vector2& value) { Reshape(anchorMax, value); }
    /// The size beyond what the anchors span in the parent.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(const Vector2& value) { Reshape(sizeDelta, value); }

    /// The pivot's position relative to the anchor reference point.
    Vector2 AnchoredPosition() const {
        const Vector2 reference = AnchorReference();
        const Vector3 local = LocalPosition();
        return {local.x - reference.x, local.y - reference.y};
    }
    void SetAnchoredPosition(const Vector2& value) {
        const Vector2 reference = AnchorReference();
        const Vector3 local = LocalPosition();
        SetLocalPosition({reference.x + value.x, reference.y + value.y, local.z});
    }

    /// The lower-left corner's offset from the lower anchor.
    Vector2 OffsetMin() const { return AnchoredPosition() - Vector2::Scale(sizeDelta, pivot); }
    /// Moves the lower-left corner, keeping the upper-right one.
    void SetOffsetMin(const Vector2& value) {
        const Vector2 offset = value - OffsetMin();
        const Vector2 anchored = AnchoredPosition();
        Reshape(sizeDelta, sizeDelta - offset);
        SetAnchoredPosition(anchored + Vector2::Scale(offset, Vector2::One() - pivot));
    }
    /// The upper-right corner's offset from the upper anchor.
    Vector2 OffsetMax() const {
        return AnchoredPosition() + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
    }
    /// Moves the upper-right corner, keeping the lower-left one.
    void SetOffsetMax(const Vector2& value) {
        const Vector2 offset = value - OffsetMax();
        const Vector2 anchored = AnchoredPosition();
        Reshape(sizeDelta, sizeDelta + offset);
        SetAnchoredPosition(anchored + Vector2::Scale(offset, pivot));
    }

    /// Anchors the axis to one edge of the parent and places the rectangle `inset` units inside it,
    /// `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
        const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
        const bool end = edge == Edge::Top || edge == Edge::Right;
        const float anchor = end ? 1.0f : 0.0f;
        const float pivotOnAxis = vertical ? pivot.y : pivot.x;
        const float position = end ? -inset - size * (1 - pivotOnAxis) : inset + size * pivotOnAxis;
        Vector2 anchored = AnchoredPosition();
        Vector2 min = anchorMin, max = anchorMax, delta = sizeDelta;
        if (vertical) {
            min.y = max.y = anchor;
            delta.y = size;
            anchored.y = position;
        } else {
            min.x = max.x = anchor;
            delta.x = size;
            anchored.x = position;
        }
        Reshape(anchorMin, min);
        Reshape(anchorMax, max);
        Reshape(sizeDelta, delta);
        SetAnchoredPosition(anchored);
    }
    /// Makes the rectangle `size` long along the axis under its current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size) {
        const Engine::Rect parentRect = ParentRect();
        Vector2 delta = sizeDelta;
        if (axis == Axis::Horizontal)
            delta.x = size - parentRect.width * (anchorMax.x - anchorMin.x);
        else
            delta.y = size - parentRect.height * (anchorMax.y - anchorMin.y);
        Reshape(sizeDelta, delta);
    }

    /// The rectangle's corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const {
        const Engine::Rect r = Rect();
        const Matrix4x4 m = LocalToWorldMatrix();
        return {m.MultiplyPoint({r.XMin(), r.YMin(), 0}), m.MultiplyPoint({r.XMin(), r.YMax(), 0}),
                m.MultiplyPoint({r.XMax(), r.YMax(), 0}), m.MultiplyPoint({r.XMax(), r.YMin(), 0})};
    }

    /// The parent's rectangle, or an empty one at the origin when the parent is no UI element.
    Engine::Rect ParentRect() const {
        const auto* parentRect = CachedCast<const RectTransform>(Parent());
        return parentRect ? parentRect->Rect() : Engine::Rect();
    }

private:
    friend class LayoutRebuilder;

    // Sets one of the values the rectangles are made of; a real change ends every kept rectangle and
    // is a change the layouts above and below read.
    void Reshape(Vector2& field, const Vector2& value) {
        if (std::memcmp(&field, &value, sizeof(Vector2)) == 0)
            return;
        field = value;
        shapeVersion.fetch_add(1, std::memory_order_relaxed);
        MarkLayoutChanged();
    }
    Vector2 Size() const {
        const Engine::Rect parentRect = ParentRect();
        return {sizeDelta.x + parentRect.width * (anchorMax.x - anchorMin.x),
                sizeDelta.y + parentRect.height * (anchorMax.y - anchorMin.y)};
    }
    // Where in the parent a pivot with an anchored position of zero sits.
    Vector2 AnchorReference() const {
        const Engine::Rect p = ParentRect();
        return {p.x + p.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
                p.y + p.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
    }

    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    static inline std::atomic<std::uint64_t> shapeVersion{1};
    mutable Engine::Rect rect;
    mutable std::uint64_t rectShape = 0;
    mutable std::uint64_t rectHierarchy = 0;
    // The layout stamp and rectangle this rectangle's tree was last laid out from, as its root.
    std::uint64_t laidOutStamp = 0;
    Engine::Rect laidOutRect;
    bool laidOut = false;
    // The frame its tree was last looked at as a root by the once-a-frame layout pass.
    int layoutCheckedFrame = -1;
};

}  // namespace Engine
