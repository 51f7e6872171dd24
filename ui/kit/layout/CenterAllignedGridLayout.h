#pragma once

#include "engine/ui/GridLayoutGroup.h"

/// A grid layout whose last, incomplete line is aligned as a line of its own length, so a lone cell
/// of the last row sits centred under a centred grid.
class CenterAllignedGridLayout : public Engine::GridLayoutGroup {
protected:
    Engine::Vector2 CellStartOffset(int index, int count, int cellsPerMainAxis,
                                    const Engine::Vector2& startOffset) const override;
};
