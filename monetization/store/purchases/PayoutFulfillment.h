#pragma once

#include "economy/rewards/IItemEarnedModel.h"
#include "economy/rewards/IRewardManagerModel.h"
#include "monetization/store/purchases/IProductFulfillment.h"
#include "persistence/remote_config/records/IAPManagerSettings.h"

/// The fulfilment of one catalogue entry: its payouts go through the reward manager, each with its
/// item-earned popup.
class PayoutFulfillment : public IProductFulfillment {
public:
    PayoutFulfillment(Quorvane::IAP::IAPSettings<GenericRewardSettings> entry,
                      IRewardManagerModel& rewardManager, IItemEarnedModel& itemEarned)
        : entry(std::move(entry)), rewardManager(rewardManager), itemEarned(itemEarned) {}

protected:
    const std::vector<GenericRewardSettings>& Payouts() const { return entry.Payouts(); }
    /// Grants the payout and queues its popup: the currency's, else the energy's, else none.
    void Grant(const GenericRewardSettings& payout);

private:
    Quorvane::IAP::IAPSettings<GenericRewardSettings> entry;
    IRewardManagerModel& rewardManager;
    IItemEarnedModel& itemEarned;
};
