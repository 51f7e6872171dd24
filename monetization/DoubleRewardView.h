#pragma once

#include "monetization/AdOfferView.h"

/// The double-coins offer's view inside the result popup.
class DoubleRewardView final : public AdOfferView {};
