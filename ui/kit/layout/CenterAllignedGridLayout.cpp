/*
 * Gives cells of the last line a main-axis offset computed from that line's own length; other
 * cells keep the grid's offset.
 */
#include "ui/kit/layout/CenterAllignedGridLayout.h"

Engine::Vector2 CenterAllignedGridLayout::CellStartOffset(int index, int count, int cellsPerMainAxis,
                                                          const Engine::Vector2& startOffset) const {
    if (cellsPerMainAxis <= 0)
        return startOffset;
    // With 7 cells, 3 per line, the remainder 1 gives only index 6 its own offset; with 6 cells
    // the remainder 0 means a full line of 3.
    int lastLine = count % cellsPerMainAxis;
    if (lastLine == 0)
        lastLine = cellsPerMainAxis;
    if (index < count - lastLine)
        return startOffset;
    Engine::Vector2 offset = startOffset;
    if (StartAxis() == Axis::Horizontal)
        offset.x = GetStartOffset(0, RequiredSpace(0, lastLine));
    else
        offset.y = GetStartOffset(1, RequiredSpace(1, lastLine));
    return offset;
}
