#pragma once

/// A rewarded-ad offer of the game.
class IAdModel {
public:
    virtual ~IAdModel() = default;
    /// The offer's button is shown now.
    virtual bool IsVisible() const = 0;
};
