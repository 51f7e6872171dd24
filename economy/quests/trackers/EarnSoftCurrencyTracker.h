/*
 * Adds the delta of each wallet earn event to the saved sum: 40 saved plus an earn of 25 gives 65.
 * Spending is not subtracted, as only earns are listened to.
 */
#pragma once

#include <string>

#include "economy/quests/trackers/CountingQuestTracker.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"

/// Adds every visible coin earn, whatever its source; silent earns are not heard.
class EarnSoftCurrencyTracker final : public CountingQuestTracker {
public:
    EarnSoftCurrencyTracker(QuestTrackerData& data, const Quorvane::IDateTimeProvider& dateTime,
                            std::string icon, float goal, ISoftCurrencyWalletModel& wallet)
        : CountingQuestTracker(data, dateTime, std::move(icon), goal), wallet(wallet) {}

protected:
    void AddListeners() override {
        token = wallet.OnEarn().Add(
            [this](CurrencyEarnedDelta<int> earned) { Count(static_cast<float>(earned.delta)); });
    }
    void RemoveListeners() override { wallet.OnEarn().Remove(token); }

private:
    ISoftCurrencyWalletModel& wallet;
    // Holds one subscription; the base class's listening flag prevents a second AddListeners from
    // overwriting it.
    Engine::EventToken token = 0;
};
