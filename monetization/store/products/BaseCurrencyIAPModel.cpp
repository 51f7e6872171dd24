/*
 * Finds a pack's reward by taking the first payout with currency, so payouts of energy and then
 * 500 coins give the 500 coins.
 */
#include "monetization/store/products/BaseCurrencyIAPModel.h"

#include "engine/core/Exceptions.h"

AbsoluteCurrency BaseCurrencyIAPModel::RewardValue() const {
    for (const auto& payout : Settings().Payouts()) {
        if (const auto& currency = payout.CurrencyReward())
            return AbsoluteCurrency(wallets, currency->CurrencyAmount(), currency->CurrencyType(),
                                    currency->MapId());
    }
    throw Engine::InvalidOperationException("The product " + Id() + " has no currency payout.");
}
