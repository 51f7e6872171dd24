#pragma once

#include "common/ads/AbstractRewardedAdView.h"

/// The ad button of an ad-paid daily deal.
class DailyDealsItemRewardAdView final : public AbstractRewardedAdView {};
