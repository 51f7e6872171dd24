/*
 * Measures a grid of equal cells, then sizes and places the children in it. The measuring passes
 * turn the child count and the constraint into columns for the width and rows for the height. Of
 * the placing passes, the horizontal one sets only anchors and sizes, and the vertical one works
 * out both coordinates of each cell. With the flexible constraint the row count depends on the
 * group's current width, so that width must be set before the vertical measure runs.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {
namespace {
int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
}  // namespace

float GridLayoutGroup::RequiredSpace(int axis, int cells) const {
    const float cell = axis == 0 ? cellSize.x : cellSize.y;
    const float gap = axis == 0 ? spacing.x : spacing.y;
    // Gaps lie only between cells: 3 cells of 100 with a gap of 10 take 320.
    return static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up to whole columns. The 0.001 keeps float error from adding a column to an exact
        // fit: 6 children in 3 rows give 1.999, so 2 columns, while 7 give 3.
        minColumns = preferredColumns =
            CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount) - 0.001f);
    } else {
        // Prefers a roughly square block, so 7 children ask for 3 columns, while the minimum stays
        // at one.
        preferredColumns = CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    const float h = static_cast<float>(Padding().Horizontal());
    SetLayoutInputForAxis(h + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          h + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount) - 0.001f);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        const RectTransform* rect = OwnRect();
        const float width = rect ? rect->Rect().width : 0;
        // One spacing is added to the room because the last cell needs no gap after it. A width of
        // 320 without padding, with cells of 100 and spacing 10, gives 330.001 / 110, so 3
        // columns. The 0.001 protects such exact fits from being floored to 2.
        const int cellCountX =
            std::max(1, FloorToInt((width - static_cast<float>(Padding().Horizontal()) + spacing.x + 0.001f) /
                                   (cellSize.x + spacing.x)));
        minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(cellCountX));
    }
    const float minSpace = static_cast<float>(Padding().Vertical()) +
                           (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only; positions of both axes are set in the vertical pass.
        for (RectTransform* rect : children) {
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetSizeDelta(cellSize);
        }
        return;
    }
    const RectTransform* own = OwnRect();
    const float width = own ? own->Rect().width : 0;
    const float height = own ? own->Rect().height : 0;
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintCount;
        // Whole-number rounding up: 7 children in 3 columns give 2 full rows plus 1 for the
        // remainder.
        if (count > cellCountX)
            cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = constraintCount;
        if (count > cellCountY)
            cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A step of zero or less cannot be divided into the room, so the line counts as endless.
        // The clamps further down bring the number back to what the children need.
        cellCountX = cellSize.x + spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, FloorToInt((width - static_cast<float>(Padding().Horizontal()) +
                                                   spacing.x + 0.001f) /
                                                  (cellSize.x + spacing.x)));
        cellCountY =
            cellSize.y + spacing.y <= 0
                ? INT_MAX
                : std::max(
                      1, FloorToInt((height - static_cast<float>(Padding().Vertical()) + spacing.y + 0.001f) /
                                    (cellSize.y + spacing.y)));
    }
    // Relies on the numeric values of Corner: the remainder picks the right side and the quotient
    // the lower side, so LowerRight (3) gives 1 and 1. Renumbering the enum would break this.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis = 0, actualX = 0, actualY = 0;
    // std::clamp needs an upper bound no lower than its lower bound of 1, so an empty group counts
    // as one cell.
    const int safeCount = std::max(count, 1);
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Only the cells in use are aligned, not all that would fit: with room for 5 columns, 3
        // children make a block 3 wide and 1 high.
        actualX = std::clamp(cellCountX, 1, safeCount);
        actualY = std::clamp(
            cellCountY, 1,
            std::max(1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, safeCount);
        actualX = std::clamp(
            cellCountX, 1,
            std::max(1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
    }
    const Vector2 startOffset{GetStartOffset(0, RequiredSpace(0, actualX)),
                              GetStartOffset(1, RequiredSpace(1, actualY))};
    for (int i = 0; i < count; ++i) {
        int px = 0, py = 0;
        if (startAxis == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors within the used block, so in 3 columns the first child moves from column 0 to
        // column 2.
        if (cornerX == 1)
            px = actualX - 1 - px;
        if (cornerY == 1)
            py = actualY - 1 - py;
        // Asked for each cell, so an override can shift single cells or lines apart from the rest.
        const Vector2 offset = CellStartOffset(i, count, cellsPerMainAxis, startOffset);
        RectTransform& rect = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(rect, 0, offset.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(rect, 1, offset.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

}  // namespace Engine
