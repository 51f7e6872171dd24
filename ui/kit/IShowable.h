#pragma once

/// Something that can be shown.
class IShowable {
public:
    virtual ~IShowable() = default;
    /// Brings the object into view.
    virtual void Show() = 0;
};
