#pragma once

#include "monetization/AdOfferController.h"
#include "monetization/ClutchAdView.h"
#include "monetization/IClutchAdModel.h"

/// Binds the continue offer to its view in the result popup.
class ClutchAdController final : public AdOfferController {
public:
    ClutchAdController(const IClutchAdModel& model, ClutchAdView* view) : AdOfferController(model, view) {}
};
