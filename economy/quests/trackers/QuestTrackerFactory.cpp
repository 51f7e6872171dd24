/*
 * Chooses a tracker class from the quest's category and hands it the saved record, an icon, the
 * goal and the models it measures. Trackers write into records inside the progress data and refer
 * to the same models, so these must outlive the trackers. Visual databases are optional: without
 * them the icon is an empty string and the tracker still works.
 */
#include "economy/quests/trackers/QuestTrackerFactory.h"

#include <utility>

#include "economy/quests/trackers/BuyUpgradablesTracker.h"
#include "economy/quests/trackers/DishServingsTracker.h"
#include "economy/quests/trackers/EarnSoftCurrencyTracker.h"
#include "economy/quests/trackers/QuestsVisualDatabase.h"
#include "economy/quests/trackers/ServeCustomersStreakTracker.h"
#include "economy/quests/trackers/ServeCustomersTracker.h"
#include "economy/quests/trackers/UpgradeUpgradablesTracker.h"
#include "floor/order_views/IOrderProductVisualDatabase.h"
#include "floor/orders/IOrderProductManagerModel.h"

namespace {
// A vector of derived pointers does not convert to a vector of interface pointers, so this builds
// a new one, converting each pointer and keeping the order. Only the pointers are copied.
template <class T>
std::vector<IUpgradableEntity*> Entities(const std::vector<T*>& list) {
    return {list.begin(), list.end()};
}
}  // namespace

QuestTrackerFactory::QuestTrackerFactory(ICustomerCentralModel& central, ICustomerManagerModel& customers,
                                         UpgradableEntitiesProvider cooks,
                                         IOrderProductManagerModel& products, QuestProgressData& progress,
                                         ISoftCurrencyWalletModel& wallet,
                                         const IOrderProductVisualDatabase* dishes,
                                         const QuestsVisualDatabase* icons,
                                         const Quorvane::IDateTimeProvider& dateTime)
    : central(central),
      customers(customers),
      cooks(std::move(cooks)),
      products(products),
      progress(progress),
      wallet(wallet),
      dishes(dishes),
      icons(icons),
      dateTime(dateTime) {}

QuestTrackerData& QuestTrackerFactory::GetTrackerData(int questId) {
    // An existing record is left untouched, so a tracker made again for the same quest resumes
    // from its saved progress and times. The tracker keeps this reference, so the record must not
    // be erased while the tracker lives.
    auto [entry, added] = progress.TrackersData.try_emplace(questId, QuestTrackerData(questId));
    return entry->second;
}

// The first entity's type decides for the whole list, so a list should hold one kind. An empty
// list has no type to read and gives no icon.
std::string QuestTrackerFactory::UpgradableIcon(const std::vector<IUpgradableEntity*>& entities) const {
    if (entities.empty() || icons == nullptr)
        return {};
    switch (entities.front()->EntityType()) {
        case UpgradableEntityType::Table:
            return icons->GetTableUpgradeSprite();
        case UpgradableEntityType::OrderProduct:
            return icons->GetProductUpgradeSprite();
        case UpgradableEntityType::Worker:
            return icons->GetWorkerUpgradeSprite();
        default:
            return {};
    }
}

std::unique_ptr<IQuestTracker> QuestTrackerFactory::Create(const QuestMapSettings& settings) {
    const float goal = settings.ObjectiveValue();
    const std::string serveIcon = icons != nullptr ? icons->GetServeCustomersSprite() : std::string();
    switch (settings.CategoryId()) {
        case QuestCategoryId::BuyChefs: {
            // Read once, so the icon and the tracker are based on the same list. It is passed
            // without a move because argument evaluation order is unspecified and UpgradableIcon
            // must still find it filled.
            auto cookList = cooks();
            return std::make_unique<BuyUpgradablesTracker>(GetTrackerData(settings.Id()), dateTime,
                                                           UpgradableIcon(cookList), cookList, goal);
        }
        case QuestCategoryId::UpgradeChefs: {
            auto cookList = cooks();
            return std::make_unique<UpgradeUpgradablesTracker>(GetTrackerData(settings.Id()), dateTime,
                                                               UpgradableIcon(cookList), cookList, goal);
        }
        case QuestCategoryId::UpgradeDishes: {
            // Dishes use the same tracker class as cooks; only the list and the icon it leads to
            // differ.
            auto dishList = Entities(products.Products());
            return std::make_unique<UpgradeUpgradablesTracker>(GetTrackerData(settings.Id()), dateTime,
                                                               UpgradableIcon(dishList), dishList, goal);
        }
        case QuestCategoryId::ServeCustomers:
            return std::make_unique<ServeCustomersTracker>(GetTrackerData(settings.Id()), dateTime, serveIcon,
                                                           goal, customers);
        case QuestCategoryId::EarnSoftCurrency:
            return std::make_unique<EarnSoftCurrencyTracker>(
                GetTrackerData(settings.Id()), dateTime,
                icons != nullptr ? icons->GetEarnCurrencySprite() : std::string(), goal, wallet);
        case QuestCategoryId::ServeDish0:
        case QuestCategoryId::ServeDish1:
        case QuestCategoryId::ServeDish2:
        case QuestCategoryId::ServeDish3: {
            // The distance from ServeDish0 is the menu position, so the four enumerators must stay
            // consecutive and in order: ServeDish2 then gives index 2, the third dish.
            const auto index = static_cast<std::size_t>(static_cast<int>(settings.CategoryId()) -
                                                        static_cast<int>(QuestCategoryId::ServeDish0));
            const auto& menu = products.Products();
            // With a two-dish menu, index 2 ends here, before GetTrackerData could add a record
            // for a quest that gets no tracker.
            if (index >= menu.size())
                return nullptr;
            IOrderProductModel& dish = *menu[index];
            // The visual id finds the picture, while the tracker below matches orders by the
            // dish's own id.
            std::string icon = dishes != nullptr ? dishes->GetById(dish.VisualId()).icon : std::string();
            return std::make_unique<ServeSpecificOrderProductTracker>(GetTrackerData(settings.Id()), dateTime,
                                                                      icon, goal, central, dish.Id());
        }
        case QuestCategoryId::ServeDishStreak:
            return std::make_unique<ServeCustomersStreakTracker>(GetTrackerData(settings.Id()), dateTime,
                                                                 serveIcon, goal, customers);
    }
    // Reached by a category value without a case; no record is added for it, and callers must
    // handle the null.
    return nullptr;
}
