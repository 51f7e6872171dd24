/*
 * Holds back a bundle load until the manifest is ready. Update watches the manifest without
 * advancing it, so something else must drive it to completion. After that the factory's load runs
 * under this operation, and its result is copied here.
 */
#include "foundation/asset_bundles/operations/WaitForManifestOperation.h"

namespace Quorvane::AssetBundles::Operations {

WaitForManifestOperation::WaitForManifestOperation(std::string bundleName,
                                                   std::shared_ptr<AssetBundleManifestLoadOperation> manifest,
                                                   Factory dependencyFactory)
    : bundleName(std::move(bundleName)),
      manifest(std::move(manifest)),
      dependencyFactory(std::move(dependencyFactory)) {}

std::string WaitForManifestOperation::BundleUrl() const {
    return deferred ? deferred->BundleUrl() : std::string();
}

std::uint64_t WaitForManifestOperation::LoadedBytes() const {
    return manifest->LoadedBytes() + (deferred ? deferred->LoadedBytes() : 0);
}

std::uint64_t WaitForManifestOperation::TotalBytes() const {
    return manifest->TotalBytes() + (deferred ? deferred->TotalBytes() : 0);
}

void WaitForManifestOperation::Update() {
    if (IsDone() || !manifest->IsDone())
        return;
    if (manifest->Result().Failed()) {
        result = manifest->Result();
        SetIsDone(true);
        return;
    }
    // Made once and kept, so the factory is not called again on later frames.
    if (!deferred)
        deferred = dependencyFactory();
    if (!deferred->IsDone())
        deferred->Update();
    // Tested after the update, so a load that finishes now ends this operation in the same frame.
    if (deferred->IsDone()) {
        result = deferred->Result();
        SetIsDone(true);
    }
}

}  // namespace Quorvane::AssetBundles::Operations
