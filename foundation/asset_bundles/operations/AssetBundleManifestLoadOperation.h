#pragma once

#include <memory>
#include <string>

#include "foundation/asset_bundles/AssetBundleManifest.h"
#include "foundation/asset_bundles/operations/AssetBundleLoadOperation.h"

namespace Quorvane::AssetBundles::Operations {

/// The download of the manifest bundle, whose version hash is the cache version (0, 0, 0, n).
///
/// Each start asks for a version one above the stored one, so the manifest is fetched fresh; when
/// that fails, it asks once more for the version below it (normally the cached manifest of the last
/// run). The manifest is taken from the bundle's asset "assetbundlemanifest".
class AssetBundleManifestLoadOperation : public AssetBundleLoadOperation {
public:
    static constexpr const char* ManifestAssetName = "assetbundlemanifest";

    /// Logs whether the version is cached and sends the request for root/name.
    AssetBundleManifestLoadOperation(std::string assetBundleName, const std::string& rootDirectory,
                                     int version);

    /// The loaded manifest; null until the operation has succeeded.
    const std::shared_ptr<const AssetBundleManifest>& Manifest() const { return manifest; }
    /// The cache version of the request in flight or of the one that ended the operation.
    int Version() const { return version; }

    /// As the bundle load, except that the first failure with a version above 0 retries one version
    /// lower instead of ending the operation.
    void Update() override;

protected:
    /// Takes the manifest out of the bundle; a bundle without a valid manifest fails with code -1
    /// and the reason.
    AssetBundleLoadResult ProcessIncomingAssetBundle(std::shared_ptr<AssetBundle> bundle) override;

private:
    static Hash128 VersionHash(int version);

    std::shared_ptr<const AssetBundleManifest> manifest;
    int version = 0;
    int retryCount = 0;
};

}  // namespace Quorvane::AssetBundles::Operations
