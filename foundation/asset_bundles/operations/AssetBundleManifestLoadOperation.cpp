/*
 * Loads the manifest bundle by a counting version number instead of a content hash, and parses the
 * manifest out of it. Update adds one fallback to the base class's polling: a failed request is
 * sent again for the version below. The base class's Finish then calls ProcessIncomingAssetBundle
 * here, which fills manifest.
 */
#include "foundation/asset_bundles/operations/AssetBundleManifestLoadOperation.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "foundation/asset_bundles/AssetBundleCache.h"
#include "foundation/core/Exceptions.h"

namespace Quorvane::AssetBundles::Operations {

Hash128 AssetBundleManifestLoadOperation::VersionHash(int version) {
    // Version 5 becomes the words 0, 0, 0, 5; version 0 gives the all-zero hash, which the request
    // does not look up or store in the cache.
    return Hash128(0, 0, 0, static_cast<std::uint32_t>(version));
}

AssetBundleManifestLoadOperation::AssetBundleManifestLoadOperation(std::string assetBundleName,
                                                                   const std::string& rootDirectory,
                                                                   int version)
    : AssetBundleLoadOperation(std::move(assetBundleName), rootDirectory), version(version) {
    hash = VersionHash(version);
    Engine::Debug::Log(fmt::format("Loading \"{0}\" from cache? {1}", BundleName(),
                                   AssetBundleCache::IsVersionCached(BundleUrl(), hash) ? "True" : "False"));
    Send(hash, std::nullopt);
}

void AssetBundleManifestLoadOperation::Update() {
    if (IsDone() || !request || !request->IsDone())
        return;
    // With version 8, a failed request leads to one for 7; if that fails as well, retryCount is 1
    // and Finish reports the error.
    if (RequestFailed(*request) && retryCount == 0 && version > 0) {
        --version;
        ++retryCount;
        hash = VersionHash(version);
        Send(hash, std::nullopt);
        // The operation stays open, and the new request is examined at the next Update even if it
        // is already done.
        return;
    }
    Finish();
}

AssetBundleLoadResult AssetBundleManifestLoadOperation::ProcessIncomingAssetBundle(
    std::shared_ptr<AssetBundle> bundle) {
    if (!bundle)
        return {AssetBundleResultCode::Unknown, "Null asset bundle"};
    const auto text = bundle->LoadAsset(ManifestAssetName);
    if (!text)
        return {AssetBundleResultCode::Unknown,
                std::string("The manifest bundle holds no asset \"") + ManifestAssetName + "\"."};
    try {
        // Assigned after Parse returns, so a rejected text leaves manifest null. That failure ends
        // the operation, as the retry covers failed requests only.
        manifest = std::make_shared<const AssetBundleManifest>(AssetBundleManifest::Parse(*text));
    } catch (const FormatException& e) {
        return {AssetBundleResultCode::Unknown, std::string(e.what())};
    }
    return AssetBundleLoadResult(std::move(bundle));
}

}  // namespace Quorvane::AssetBundles::Operations
