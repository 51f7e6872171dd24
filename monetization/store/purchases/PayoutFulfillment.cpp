/*
 * Each payout is granted first and announced second; a payout that carries both a currency and
 * energy announces only the currency.
 */
#include "monetization/store/purchases/PayoutFulfillment.h"

void PayoutFulfillment::Grant(const GenericRewardSettings& payout) {
    rewardManager.GrantReward(payout, std::nullopt);
    if (const auto& currency = payout.CurrencyReward())
        itemEarned.Show({currency->CurrencyAmount(), currency->CurrencyType(), currency->MapId()});
    else if (const auto& energy = payout.EnergyReward())
        itemEarned.ShowEnergy(energy->Amount());
}
