#pragma once

#include "monetization/AdOfferController.h"
#include "monetization/DoubleRewardView.h"
#include "monetization/IDoubleRewardModel.h"

/// Binds the double-coins offer to its view in the result popup.
class DoubleRewardController final : public AdOfferController {
public:
    DoubleRewardController(const IDoubleRewardModel& model, DoubleRewardView* view)
        : AdOfferController(model, view) {}
};
