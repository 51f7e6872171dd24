#pragma once

#include "monetization/BaseCurrencyIAPModel.h"

/// A gem pack.
class HardCurrencyIAPModel final : public BaseCurrencyIAPModel {
public:
    using BaseCurrencyIAPModel::BaseCurrencyIAPModel;
};
