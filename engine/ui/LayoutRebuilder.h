#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Runs layout passes.
class LayoutRebuilder {
public:
    /// Lays out the tree below the rectangle now: computed sizes bottom-up and placements top-down,
    /// horizontal first.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// Lays out the tree from the highest rectangle above this one whose parent still has an active
    /// layout group; with `oncePerFrame` a tree already laid out this way in this frame is skipped, and
    /// so is one that nothing it reads has changed in since it was last laid out (IsSettled).
    static void RebuildFromTopController(RectTransform& from, bool oncePerFrame = true);
    /// Whether the tree below the root was laid out from it, and neither the tree (its layout stamp)
    /// nor the root's rectangle has changed since, its own changes included: laying it out again
    /// would move nothing.
    static bool IsSettled(const RectTransform& root);
};

}  // namespace Engine
