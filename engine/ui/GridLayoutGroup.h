#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Places its children in a grid of equal cells.
///
/// The horizontal pass sets every child to the cell size (anchored at the top-left); the vertical
/// pass places them. Cells per line come from the constraint, or from the room available (with
/// 0.001 added before flooring); lines fill from the start corner along the start axis, and the
/// block is aligned by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(const Vector2& value) { SetLayoutInput(cellSize, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(const Vector2& value) { SetLayoutInput(spacing, value); }
    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value) { SetLayoutInput(startCorner, value); }
    Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value) { SetLayoutInput(startAxis, value); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { SetLayoutInput(constraint, value); }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value) { SetLayoutInput(constraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

protected:
    /// The start offset of the block that cell `index` (of `count`, `cellsPerMainAxis` to a line)
    /// is placed from; the whole grid's `startOffset` here.
    virtual Vector2 CellStartOffset(int /*index*/, int /*count*/, int /*cellsPerMainAxis*/,
                                    const Vector2& startOffset) const {
        return startOffset;
    }
    /// The cells along the axis (0 x, 1 y) that `cells` cells with spacing take.
    float RequiredSpace(int axis, int cells) const;

private:
    void SetCellsAlongAxis(int axis);

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

}  // namespace Engine
