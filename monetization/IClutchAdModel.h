#pragma once

#include "monetization/IAdModel.h"

/// The continue offer shown after a lost stage.
class IClutchAdModel : public IAdModel {};
