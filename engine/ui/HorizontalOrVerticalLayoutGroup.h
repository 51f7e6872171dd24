#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Places its children in one row or one column with spacing between them. Children whose size it
/// does not control keep it and are aligned inside their slot; flexible sizes share the room left.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { SetLayoutInput(spacing, value); }
    /// Whether children share the room left along that axis (as if flexible).
    bool ChildForceExpandWidth() const { return forceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetLayoutInput(forceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return forceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetLayoutInput(forceExpandHeight, value); }
    /// Whether the group sets its children's sizes along that axis.
    bool ChildControlWidth() const { return controlWidth; }
    void SetChildControlWidth(bool value) { SetLayoutInput(controlWidth, value); }
    bool ChildControlHeight() const { return controlHeight; }
    void SetChildControlHeight(bool value) { SetLayoutInput(controlHeight, value); }

    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : isVertical(vertical) {}
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                       float& flexible) const;

    bool isVertical;
    float spacing = 0;
    bool forceExpandWidth = true;
    bool forceExpandHeight = true;
    bool controlWidth = false;
    bool controlHeight = false;
};

/// Children in a row from the left.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

/// Children in a column from the top.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Engine
