#pragma once

#include <functional>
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
class QuestsVisualDatabase;

/// The map's cooks, read each time a tracker is made.
using UpgradableEntitiesProvider = std::function<std::vector<IUpgradableEntity*>()>;

/// Binds each quest's tracker to the map's tables, guests, cooks, dishes and coin wallet, and to the
/// quest's saved record.
class QuestTrackerFactory final : public IQuestTrackerFactory {
public:
    QuestTrackerFactory(ICustomerCentralModel& central, ICustomerManagerModel& customers,
                        UpgradableEntitiesProvider cooks, IOrderProductManagerModel& products,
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
    UpgradableEntitiesProvider cooks;
    IOrderProductManagerModel& products;
    QuestProgressData& progress;
    ISoftCurrencyWalletModel& wallet;
    const IOrderProductVisualDatabase* dishes;
    const QuestsVisualDatabase* icons;
    const Quorvane::IDateTimeProvider& dateTime;
};
