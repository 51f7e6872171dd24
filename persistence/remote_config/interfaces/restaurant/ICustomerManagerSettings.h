#pragma once

#include <vector>

class CustomerGroupSettings;

/// The customer groups of a map.
class ICustomerManagerSettings {
public:
    virtual ~ICustomerManagerSettings() = default;
    /// The group settings; the map builds its groups from the first entry.
    virtual const std::vector<CustomerGroupSettings>& Customers() const = 0;
};
