#pragma once

/// The rate-us popup's model.
class IRateUsModel {
public:
    virtual ~IRateUsModel() = default;
    /// Follows the saga map's animations unless the player has already given feedback.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};
