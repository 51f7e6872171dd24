#pragma once

/// Whether the shop is open to the player: a gem payment that cannot be covered then leads on to the
/// shop instead of being refused.
class IShopUnlockState {
public:
    virtual ~IShopUnlockState() = default;
    /// Whether the highest stage reached is at least the shop's unlock stage.
    virtual bool IsUnlocked() const = 0;
};
