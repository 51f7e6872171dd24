#pragma once

#include <cstdint>

#include "persistence/remote_config/records/SettingsEnums.h"

class CustomerCentralSettings;
class CustomerManagerSettings;
class OrderProductManagerSettings;
class WorkshopSettings;
enum class MapVisualId : std::int32_t;

/// The balance of one map.
class IMapSettings {
public:
    virtual ~IMapSettings() = default;
    /// The map.
    virtual MapId Id() const = 0;
    /// The map's art and music set.
    virtual MapVisualId VisualId() const = 0;
    /// The customer groups.
    virtual const CustomerManagerSettings& CustomerManager() const = 0;
    /// The fixed table limits.
    virtual const CustomerCentralSettings& CustomerCentral() const = 0;
    /// The dishes and counter products.
    virtual const OrderProductManagerSettings& OrderProductManager() const = 0;
    /// The kitchen.
    virtual const WorkshopSettings& Workshop() const = 0;
};
