/*
 * Builds a fresh list holding one energy-restored source over the given energy model; the caller
 * owns the list and its source.
 */
#include "online/notifications/LocalNotificationFactory.h"

#include "online/notifications/EnergyRestoredNotification.h"

std::vector<std::unique_ptr<ILocalNotifiable>> LocalNotificationFactory::CreateAll(
    IEnergyModel& energyModel) {
    std::vector<std::unique_ptr<ILocalNotifiable>> all;
    all.push_back(std::make_unique<EnergyRestoredNotification>(energyModel));
    return all;
}
