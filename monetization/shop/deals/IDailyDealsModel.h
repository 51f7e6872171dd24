#pragma once

#include <vector>

#include "common/time/DailyResetProvider.h"
#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"

class IDailyDealRewardAdModel;
class IDailyDealsItemModel;
class IRewardedAdManagerModel;

/// The deals of the day, put back on sale at every local midnight.
class IDailyDealsModel : public IDisposable {
public:
    using TimeSpan = IResetProvider::TimeSpan;
    /// The time left until the next refresh, twice a second.
    virtual Engine::Event<TimeSpan>& OnTimeLeftChanged() = 0;
    /// The item models were rebuilt.
    virtual Engine::Event<>& OnProductsRefreshed() = 0;
    /// The coin or gem balance changed.
    virtual Engine::Event<>& OnCurrencyChanged() = 0;
    /// A deal was granted.
    virtual Engine::Event<>& OnTransactionFinished() = 0;
    /// The deals in order; a saved deal without a usable entry has none.
    virtual const std::vector<IDailyDealsItemModel*>& Products() const = 0;
    virtual TimeSpan TimeLeftUntilRefresh() const = 0;
    virtual IResetProvider& ResetProvider() = 0;
    /// The daily-deal ad placement; null before Initialize or without one.
    virtual IDailyDealRewardAdModel* RewardAdModel() const = 0;
    /// Takes the ad placement, starts the reset timer and sets up the deals.
    virtual void Initialize(IRewardedAdManagerModel& rewardAdManager) = 0;
};
