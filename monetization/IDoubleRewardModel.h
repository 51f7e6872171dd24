#pragma once

#include "monetization/IAdModel.h"

/// The double-coins offer shown after a perfect stage.
class IDoubleRewardModel : public IAdModel {};
