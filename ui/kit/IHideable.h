#pragma once

/// Something that can be hidden.
class IHideable {
public:
    virtual ~IHideable() = default;
    /// Takes the object out of view.
    virtual void Hide() = 0;
};
