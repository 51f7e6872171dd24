#pragma once

#include "monetization/store/products/BaseCurrencyIAPModel.h"

/// A coin pack.
class SoftCurrencyIAPModel final : public BaseCurrencyIAPModel {
public:
    using BaseCurrencyIAPModel::BaseCurrencyIAPModel;
};
