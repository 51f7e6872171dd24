/*
 * Grants a gem pack's payouts in order. CanGrant checks the whole list beforehand, so that a
 * payout without currency is found before GrantReward has given out the ones ahead of it.
 */
#include "monetization/store/purchases/CurrencyFulfillment.h"

#include "engine/core/Exceptions.h"

bool CurrencyFulfillment::CanGrant(std::string& reason) const {
    for (const auto& payout : Payouts()) {
        if (!payout.CurrencyReward()) {
            reason = "Reward does not contain currencyReward!";
            return false;
        }
    }
    return true;
}

void CurrencyFulfillment::GrantReward() {
    for (const auto& payout : Payouts()) {
        if (!payout.CurrencyReward())
            throw Engine::InvalidOperationException("Reward does not contain currencyReward!");
        Grant(payout);
    }
}
