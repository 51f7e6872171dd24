/*
 * Reads the amount, currency type and map of a reward record, either to bind them to the wallets
 * or to turn them into display text.
 */
#include "economy/rewards/RewardValues.h"

#include "economy/wallets/CurrencyInfo.h"

namespace RewardValues {

AbsoluteCurrency GetValue(const CurrencyRewardSettings& reward, IWalletsProvider& wallets) {
    return AbsoluteCurrency(wallets, reward.CurrencyAmount(), reward.CurrencyType(), reward.MapId());
}

std::string GetFormattedValue(const CurrencyRewardSettings& reward) {
    return CurrencyInfo::GetFormattedCurrency(reward.CurrencyAmount(), reward.CurrencyType(), reward.MapId());
}

std::string GetFormattedValue(const EnergyRewardSettings& reward) {
    // An amount of 5 gives the icon tag, a space and 5.
    return "<sprite name=\"Energy\"> " + std::to_string(reward.Amount());
}

}  // namespace RewardValues
