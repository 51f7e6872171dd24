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
    /// layout group; with `oncePerFrame` a tree already laid out this way in this frame is skipped.
    static void RebuildFromTopController(RectTransform& from, bool oncePerFrame = true);
};

}  // namespace Engine
