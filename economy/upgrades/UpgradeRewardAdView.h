#pragma once

#include "common/ads/AbstractRewardedAdView.h"

/// The free-upgrade ad button of the upgrade menu's purchase popup.
class UpgradeRewardAdView final : public AbstractRewardedAdView {};
