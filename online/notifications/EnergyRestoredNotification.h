#pragma once

#include "economy/energy/IEnergyModel.h"
#include "online/notifications/ILocalNotifiable.h"
#include "online/notifications/LocalNotificationDatabase.h"

/// The reminder that energy is full again, due when the energy model expects the bar to be full.
class EnergyRestoredNotification final : public ILocalNotifiable {
public:
    /// Texts from `database`, or from the process's database when none is given.
    explicit EnergyRestoredNotification(IEnergyModel& energyModel,
                                        const LocalNotificationDatabase* database = nullptr)
        : energyModel(energyModel), database(database) {}

    /// While energy is below its maximum (infinite energy counts as full).
    bool CanNotify() const override;
    TimeSpan GetNotificationTime(TimeSpan notificationTime, bool persistent) const override;
    /// No texts (and a zero delay) while energy is full; otherwise a random energy-full entry, due at the
    /// time to full energy.
    std::pair<LocalNotificationInfo, std::optional<LocalNotificationDatabaseEntry>> GetNotification()
        const override;

private:
    static constexpr LocalNotificationType notificationType = LocalNotificationType::EnergyFull;
    IEnergyModel& energyModel;
    const LocalNotificationDatabase* database;
};
