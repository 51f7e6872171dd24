#pragma once

namespace Engine {

/// Something layout can ask for sizes. Sizes of −1 take no part; flexible sizes share the room left.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Computes the horizontal sizes (children's are computed first).
    virtual void CalculateLayoutInputHorizontal() {}
    /// Computes the vertical sizes, after every horizontal size is set.
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0; }
    virtual float PreferredWidth() const { return 0; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    virtual float FlexibleHeight() const { return -1; }
};

/// Something that sets the sizes or positions of rectangles, first along x, then along y.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller of its own rectangle (it runs before the groups on the same object).
class ILayoutSelfController : public virtual ILayoutController {};

/// A controller of its children's rectangles.
class ILayoutGroup : public virtual ILayoutController {};

}  // namespace Engine
