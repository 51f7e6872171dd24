#pragma once

#include <memory>
#include <vector>

#include "economy/energy/IEnergyModel.h"
#include "online/notifications/ILocalNotifiable.h"

/// The game's reminder sources.
struct LocalNotificationFactory {
    /// One energy-restored reminder.
    static std::vector<std::unique_ptr<ILocalNotifiable>> CreateAll(IEnergyModel& energyModel);
};
