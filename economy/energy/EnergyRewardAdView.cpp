/*
 * Fills in the refill button's amount and picks its grey or blue sprite, doing nothing for a label
 * or image that is gone.
 */
#include "economy/energy/EnergyRewardAdView.h"

#include "foundation/data/CompositeFormatter.h"

void EnergyRewardAdView::SetRewardText(int amount) {
    if (auto* label = reward.Get())
        label->SetText(Quorvane::CompositeFormatter::Format(REWARD_FORMAT, amount));
}

void EnergyRewardAdView::SetMaxDailyAdsBackground(bool wasMaxDailyAdsWatched) {
    if (auto* image = background.Get())
        image->SetSprite(wasMaxDailyAdsWatched ? grayButton : blueButton);
}
