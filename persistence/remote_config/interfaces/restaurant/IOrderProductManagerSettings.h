#pragma once

#include <vector>

class ApplianceProductSettings;
class OrderProductSettings;

/// The dishes and counter products of a map, in menu order.
class IOrderProductManagerSettings {
public:
    virtual ~IOrderProductManagerSettings() = default;
    /// The dish types.
    virtual const std::vector<OrderProductSettings>& Products() const = 0;
    /// The counter products.
    virtual const std::vector<ApplianceProductSettings>& Appliances() const = 0;
};
