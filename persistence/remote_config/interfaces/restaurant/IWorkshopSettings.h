#pragma once

#include <vector>

class CounterSettings;
class WorkerSettings;

/// The kitchen of a map.
class IWorkshopSettings {
public:
    virtual ~IWorkshopSettings() = default;
    /// The cooks in id order.
    virtual const std::vector<WorkerSettings>& Workers() const = 0;
    /// The appliance counter.
    virtual const CounterSettings& Counter() const = 0;
};
