#pragma once

#include <vector>

#include "monetization/store/products/IIAPProductModel.h"

/// The store products as shown, built once the store is ready.
class IIAPProductManagerModel {
public:
    virtual ~IIAPProductManagerModel() = default;
    /// In catalogue order; empty until the store is initialised.
    virtual const std::vector<IIAPProductModel*>& IAPModels() const = 0;
};
