#pragma once

#include "monetization/store/products/BaseCurrencyIAPModel.h"

/// A gem pack.
class HardCurrencyIAPModel final : public BaseCurrencyIAPModel {
public:
    using BaseCurrencyIAPModel::BaseCurrencyIAPModel;
};
