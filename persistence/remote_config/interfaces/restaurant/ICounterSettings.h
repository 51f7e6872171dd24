#pragma once

/// The appliance counter of a map.
class ICounterSettings {
public:
    virtual ~ICounterSettings() = default;
    /// Places on the counter; carried, not consulted.
    virtual int MaxCounterSlots() const = 0;
};
