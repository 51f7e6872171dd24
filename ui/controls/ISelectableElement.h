#pragma once

/// An element a cyclic picker may choose.
class ISelectableElement {
public:
    virtual ~ISelectableElement() = default;
    /// Whether the picker may stop on it.
    virtual bool IsSelectable() const = 0;
};
