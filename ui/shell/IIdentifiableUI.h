#pragma once

#include <string>

/// A screen element with a fixed identifier.
class IIdentifiableUI {
public:
    virtual ~IIdentifiableUI() = default;
    /// The screen's identifier, the same for every instance of a screen class ("shop", "close_game").
    virtual std::string UIId() const = 0;
};
