#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/quests/trackers/IQuestTrackerFactory.h"
#include "floor/orders/IUpgradableEntity.h"
#include "foundation/providers/IDateTimeProvider.h"
#include "persistence/records/QuestProgressData.h"

class ICustomerCentralModel;
class ICustomerManagerModel;
class IOrderProductManagerModel;
class IOrderProductVisualDatabase;
class ISoftCurrencyWalletModel;
class IWorkshopModel;
class QuestsVisualDatabase;

/// Binds each quest's tracker to the map's tables, guests, kitchen, dishes and coin wallet, and to the
/// quest's saved record.
class QuestTrackerFactory final : public IQuestTrackerFactory {
public:
    QuestTrackerFactory(ICustomerCentralModel& central, ICustomerManagerModel& customers,
                        IWorkshopModel& workshop, IOrderProductManagerModel& products,
                        QuestProgressData& progress, ISoftCurrencyWalletModel& wallet,
                        const IOrderProductVisualDatabase* dishes, const QuestsVisualDatabase* icons,
                        const Quorvane::IDateTimeProvider& dateTime);

    std::unique_ptr<IQuestTracker> Create(const QuestMapSettings& settings) override;
    /// The quest's saved record, added (and kept for good) when there is none.
    QuestTrackerData& GetTrackerData(int questId);

private:
    std::string UpgradableIcon(const std::vector<IUpgradableEntity*>& entities) const;

    ICustomerCentralModel& central;
    ICustomerManagerModel& customers;
    IWorkshopModel& workshop;
    IOrderProductManagerModel& products;
    QuestProgressData& progress;
    ISoftCurrencyWalletModel& wallet;
    const IOrderProductVisualDatabase* dishes;
    const QuestsVisualDatabase* icons;
    const Quorvane::IDateTimeProvider& dateTime;
};
