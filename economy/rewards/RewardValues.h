#pragma once

#include <string>

#include "economy/wallets/AbsoluteCurrency.h"
#include "economy/wallets/IWalletsProvider.h"
#include "persistence/remote_config/records/GenericRewardSettings.h"

/// What the payout records mean to the wallets and how they read.
namespace RewardValues {

/// The reward's amount on the wallet of its currency (and map, for coins).
AbsoluteCurrency GetValue(const CurrencyRewardSettings& reward, IWalletsProvider& wallets);
/// The currency's inline icon followed by the plain amount.
std::string GetFormattedValue(const CurrencyRewardSettings& reward);
/// The inline energy icon, a space and the amount.
std::string GetFormattedValue(const EnergyRewardSettings& reward);

}  // namespace RewardValues
