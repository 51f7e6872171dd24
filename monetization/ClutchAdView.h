#pragma once

#include "monetization/AdOfferView.h"

/// The continue offer's view inside the result popup.
class ClutchAdView final : public AdOfferView {};
