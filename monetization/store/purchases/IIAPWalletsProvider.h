#pragma once

/// The gem count the purchase pipeline reports with its results.
class IIAPWalletsProvider {
public:
    virtual ~IIAPWalletsProvider() = default;
    /// The current gem count.
    virtual int CurrentHC() const = 0;
};
