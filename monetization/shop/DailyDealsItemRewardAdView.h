#pragma once

#include "monetization/AbstractRewardedAdView.h"

/// The ad button of an ad-paid daily deal.
class DailyDealsItemRewardAdView final : public AbstractRewardedAdView {};
