#pragma once

#include <memory>

#include "foundation/asset_bundles/operations/IAssetBundleLoadOperation.h"

namespace Quorvane::AssetBundles::Operations {

/// An operation that hands the real work to another one.
class IOperationDeferrer {
public:
    virtual ~IOperationDeferrer() = default;
    /// The operation doing the real work, whose result is the one to keep; null while not made.
    virtual std::shared_ptr<IAssetBundleLoadOperation> DeferredOperation() const = 0;
};

}  // namespace Quorvane::AssetBundles::Operations
