#pragma once

#include "persistence/remote_config/records/SettingsEnums.h"

/// One customer group of a wave, in spawn order.
class IGroupSpawnEntrySettings {
public:
    virtual ~IGroupSpawnEntrySettings() = default;
    /// Seconds waited before this group is created.
    virtual float Delay() const = 0;
    /// Customers in the group.
    virtual int GroupSize() const = 0;
    /// Dishes the group orders from the menu.
    virtual int MenuDishes() const = 0;
    /// Items the group takes from the appliance counter.
    virtual int CounterDishes() const = 0;
    /// Group color.
    virtual MatchColor GroupColor() const = 0;
};
