#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/asset_bundles/operations/AssetBundleManifestLoadOperation.h"
#include "foundation/asset_bundles/operations/IOperationDeferrer.h"

namespace Quorvane::AssetBundles::Operations {

/// A bundle requested while the manifest is still loading: once the manifest is there, the factory
/// makes the real load, which this operation then advances and whose result it takes. When the
/// manifest fails, this operation ends with the manifest's failure.
class WaitForManifestOperation : public AssetBundleOperation, public IOperationDeferrer {
public:
    using Factory = std::function<std::shared_ptr<AssetBundleOperation>()>;

    WaitForManifestOperation(std::string bundleName,
                             std::shared_ptr<AssetBundleManifestLoadOperation> manifest,
                             Factory dependencyFactory);

    const AssetBundleLoadResult& Result() const override { return result; }
    const std::string& BundleName() const override { return bundleName; }
    /// The real load's address; empty before it is made.
    std::string BundleUrl() const override;
    /// The manifest's bytes plus the real load's.
    std::uint64_t LoadedBytes() const override;
    std::uint64_t TotalBytes() const override;
    void Update() override;

    std::shared_ptr<IAssetBundleLoadOperation> DeferredOperation() const override { return deferred; }

private:
    std::string bundleName;
    std::shared_ptr<AssetBundleManifestLoadOperation> manifest;
    Factory dependencyFactory;
    std::shared_ptr<AssetBundleOperation> deferred;
    AssetBundleLoadResult result;
};

}  // namespace Quorvane::AssetBundles::Operations
