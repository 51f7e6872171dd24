#pragma once

#include <string>

/// One store product: its identifier and what one purchase grants, in order.
class IIAPSettings {
public:
    virtual ~IIAPSettings() = default;
    /// Store product identifier, also the store-specific id.
    virtual const std::string& Id() const = 0;
    /// Registered as consumable; otherwise as non-consumable.
    virtual bool Consumable() const = 0;
};
