#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/asset_bundles/AssetBundleRequest.h"
#include "foundation/asset_bundles/Hash128.h"
#include "foundation/asset_bundles/operations/AssetBundleOperation.h"

namespace Quorvane::AssetBundles::Operations {

/// The download of one bundle, version `hash`, through the bundle cache.
class AssetBundleLoadOperation : public AssetBundleOperation {
public:
    /// Logs whether that version is cached and sends the request for root/name, whose file must
    /// have the CRC-32 `checksum` (nothing: any). A name that could leave the root folder is refused:
    /// nothing is sent and the operation is done at once with code -1 and the reason.
    AssetBundleLoadOperation(std::string assetBundleName, const std::string& rootDirectory, Hash128 hash,
                             std::optional<std::uint32_t> checksum);

    const AssetBundleLoadResult& Result() const override { return result; }
    const std::string& BundleName() const override { return bundleName; }
    std::string BundleUrl() const override { return bundleUrl; }
    /// The request's received bytes.
    std::uint64_t LoadedBytes() const override;
    /// The announced size, read until it is known and then kept.
    std::uint64_t TotalBytes() const override;
    /// Once the request is done: the received bundle, or the failure of the request; then done.
    void Update() override;

protected:
    /// For subclasses that log and send themselves.
    AssetBundleLoadOperation(std::string assetBundleName, const std::string& rootDirectory);

    /// The result for a received bundle: "Null asset bundle" (code -1) for none, else the bundle.
    virtual AssetBundleLoadResult ProcessIncomingAssetBundle(std::shared_ptr<AssetBundle> bundle);

    /// Sends a new request for the version; the previous one is dropped.
    void Send(Hash128 version, std::optional<std::uint32_t> expectedChecksum);
    /// Takes the finished request's outcome and marks the operation done.
    void Finish();
    /// The failure of a request that did not succeed: -2 for no connection, the HTTP status (or -1
    /// with an explanation for status 0), -1 for a file that failed its checks.
    static AssetBundleLoadResult ErrorResult(const AssetBundleRequest& failed);
    static bool RequestFailed(const AssetBundleRequest& request);

    std::shared_ptr<AssetBundleRequest> request;
    AssetBundleLoadResult result;
    Hash128 hash;
    mutable std::uint64_t totalBytes = 0;

private:
    std::string bundleName, bundleUrl;
};

}  // namespace Quorvane::AssetBundles::Operations
