#pragma once

#include "monetization/BaseCurrencyIAPModel.h"

/// A coin pack.
class SoftCurrencyIAPModel final : public BaseCurrencyIAPModel {
public:
    using BaseCurrencyIAPModel::BaseCurrencyIAPModel;
};
