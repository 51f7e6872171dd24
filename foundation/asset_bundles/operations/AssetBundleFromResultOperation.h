/*
 * Wraps a result that is already known as an operation, so code that waits on operations can treat
 * it like a real load. Nothing is requested, and the address is built for reporting alone.
 */
#pragma once

#include <string>

#include "foundation/asset_bundles/AssetBundlePaths.h"
#include "foundation/asset_bundles/operations/AssetBundleOperation.h"

namespace Quorvane::AssetBundles::Operations {

/// An operation born finished with a given result.
class AssetBundleFromResultOperation : public AssetBundleOperation {
public:
    // The address is built from the member, since the parameter of the same name has already been
    // moved from.
    AssetBundleFromResultOperation(std::string bundleName, const std::string& rootDirectory,
                                   AssetBundleLoadResult result)
        : bundleName(std::move(bundleName)),
          bundleUrl(AssetBundlePaths::Join(rootDirectory, this->bundleName)),
          result(std::move(result)) {
        SetIsDone(true);
    }

    const AssetBundleLoadResult& Result() const override { return result; }
    const std::string& BundleName() const override { return bundleName; }
    std::string BundleUrl() const override { return bundleUrl; }
    std::uint64_t LoadedBytes() const override { return 0; }
    std::uint64_t TotalBytes() const override { return 0; }
    /// Does nothing: the operation is done from the start.
    void Update() override {}

private:
    // The declaration order matters: bundleName must be initialised before bundleUrl, which reads
    // it.
    std::string bundleName, bundleUrl;
    AssetBundleLoadResult result;
};

}  // namespace Quorvane::AssetBundles::Operations
