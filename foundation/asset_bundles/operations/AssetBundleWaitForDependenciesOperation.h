#pragma once

#include <memory>
#include <vector>

#include "foundation/asset_bundles/operations/AssetBundleOperation.h"
#include "foundation/asset_bundles/operations/IOperationDeferrer.h"

namespace Quorvane::AssetBundles::Operations {

/// A bundle load that is done only once its dependencies' loads are done too. The dependency loads
/// are advanced by whoever registered them; this operation advances only the main load. A failed
/// dependency does not fail the main load.
class AssetBundleWaitForDependenciesOperation : public AssetBundleOperation, public IOperationDeferrer {
public:
    /// Waits for the main load and the dependencies; a missing (null) dependency is left out, since
    /// it has nothing to wait for.
    AssetBundleWaitForDependenciesOperation(
        std::shared_ptr<AssetBundleOperation> mainOperation,
        std::vector<std::shared_ptr<IAssetBundleLoadOperation>> dependencies);

    /// The main load's result, name and address.
    const AssetBundleLoadResult& Result() const override { return main->Result(); }
    const std::string& BundleName() const override { return main->BundleName(); }
    std::string BundleUrl() const override { return main->BundleUrl(); }
    /// Sums over the dependencies and the main load.
    std::uint64_t LoadedBytes() const override;
    std::uint64_t TotalBytes() const override;
    /// Drops the finished dependencies from the pending ones, advances the main load, and is done
    /// when the main load is done and no dependency is pending.
    void Update() override;

    std::shared_ptr<IAssetBundleLoadOperation> DeferredOperation() const override { return main; }

private:
    std::shared_ptr<AssetBundleOperation> main;
    /// The dependencies, then the main load.
    std::vector<std::shared_ptr<IAssetBundleLoadOperation>> operations;
    std::vector<std::shared_ptr<IAssetBundleLoadOperation>> pendingDependencies;
};

}  // namespace Quorvane::AssetBundles::Operations
