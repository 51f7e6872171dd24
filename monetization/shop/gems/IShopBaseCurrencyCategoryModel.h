#pragma once

#include <vector>

#include "foundation/core/IDisposable.h"

class BaseCurrencyIAPModel;

/// A section of currency packs of the store.
class IShopBaseCurrencyCategoryModel : public IDisposable {
public:
    /// The packs, in the catalogue's order; empty until the store is initialised.
    virtual const std::vector<BaseCurrencyIAPModel*>& Products() const = 0;
    /// Fills the list now when the store is ready, otherwise as soon as it is.
    virtual void Initialize() = 0;
};
