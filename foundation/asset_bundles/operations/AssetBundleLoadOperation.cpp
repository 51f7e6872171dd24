/*
 * Drives one bundle download from request to result. The public constructor checks the name and
 * sends the request, and Update polls until that request is done. Finish then turns the outcome
 * into a result, tidies the cache and marks the operation done. Subclasses can replace the polling
 * in Update or the handling of the bundle in ProcessIncomingAssetBundle.
 */
#include "foundation/asset_bundles/operations/AssetBundleLoadOperation.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "foundation/asset_bundles/AssetBundleCache.h"
#include "foundation/asset_bundles/AssetBundlePaths.h"

namespace Quorvane::AssetBundles::Operations {

// Sends nothing, so a subclass can set its own hash first. bundleUrl reads the member bundleName,
// which therefore has to stay declared before it.
AssetBundleLoadOperation::AssetBundleLoadOperation(std::string assetBundleName,
                                                   const std::string& rootDirectory)
    : bundleName(std::move(assetBundleName)), bundleUrl(AssetBundlePaths::Join(rootDirectory, bundleName)) {}

AssetBundleLoadOperation::AssetBundleLoadOperation(std::string assetBundleName,
                                                   const std::string& rootDirectory, Hash128 hash,
                                                   std::optional<std::uint32_t> checksum)
    : AssetBundleLoadOperation(std::move(assetBundleName), rootDirectory) {
    this->hash = hash;
    // A refused name leaves request null, which is why the byte counts and Update test for it.
    if (auto refusal = AssetBundlePaths::Refusal(bundleName)) {
        result = AssetBundleLoadResult(AssetBundleResultCode::Unknown, *refusal + ".");
        SetIsDone(true);
        return;
    }
    Engine::Debug::Log(fmt::format("Loading \"{0}\" from cache? {1} hash:{2}", bundleName,
                                   AssetBundleCache::IsVersionCached(bundleUrl, hash) ? "True" : "False",
                                   hash.ToString()));
    // The request may finish within this call, as on a cache hit, but the operation becomes done
    // at a later Update.
    Send(hash, checksum);
}

void AssetBundleLoadOperation::Send(Hash128 version, std::optional<std::uint32_t> expectedChecksum) {
    request = AssetBundleRequest::GetAssetBundle(bundleUrl, version, expectedChecksum, bundleName);
    request->SendWebRequest();
}

std::uint64_t AssetBundleLoadOperation::LoadedBytes() const {
    return request ? request->DownloadedBytes() : 0;
}

std::uint64_t AssetBundleLoadOperation::TotalBytes() const {
    // Zero means not yet known, so the request is asked again on each call until it gives a size,
    // which is then kept.
    if (totalBytes == 0 && request)
        totalBytes = request->IncomingBytesLength();
    return totalBytes;
}

bool AssetBundleLoadOperation::RequestFailed(const AssetBundleRequest& request) {
    // A request still in progress counts as failed too, so this is meaningful only once the
    // request is done.
    return request.Result() != Engine::WebRequestResult::Success;
}

AssetBundleLoadResult AssetBundleLoadOperation::ErrorResult(const AssetBundleRequest& failed) {
    switch (failed.Result()) {
        case Engine::WebRequestResult::ConnectionError:
            return {AssetBundleResultCode::NetworkError, failed.Error()};
        case Engine::WebRequestResult::ProtocolError:
            // Status 0 needs its own case, because passed on as a code it would equal
            // AssetBundleResultCode::Success. Other statuses become the code unchanged, so a
            // missing file gives 404.
            if (failed.ResponseCode() == 0)
                return {AssetBundleResultCode::Unknown,
                        "HttpError with response code 0. Error: " + failed.Error()};
            return {static_cast<std::int64_t>(failed.ResponseCode()), failed.Error()};
        default:
            return {AssetBundleResultCode::Unknown, failed.Error()};
    }
}

void AssetBundleLoadOperation::Update() {
    if (IsDone() || !request || !request->IsDone())
        return;
    Finish();
}

void AssetBundleLoadOperation::Finish() {
    if (RequestFailed(*request)) {
        result = ErrorResult(*request);
        Engine::Debug::LogError(request->Error());
    } else {
        // A virtual step: a subclass may reject a bundle that downloaded and loaded well, and the
        // result then decides what happens to the cache.
        result = ProcessIncomingAssetBundle(request->Bundle());
        // A version that the game cannot use must not push out the versions it could fall back to.
        if (result.Failed())
            AssetBundleCache::Remove(bundleUrl, hash);
        else
            AssetBundleCache::ClearOtherCachedVersions(AssetBundlePaths::FileName(bundleUrl), hash);
    }
    // Comes last, so whoever sees the operation done also finds its result set.
    SetIsDone(true);
}

AssetBundleLoadResult AssetBundleLoadOperation::ProcessIncomingAssetBundle(
    std::shared_ptr<AssetBundle> bundle) {
    if (!bundle)
        return {AssetBundleResultCode::Unknown, "Null asset bundle"};
    return AssetBundleLoadResult(std::move(bundle));
}

}  // namespace Quorvane::AssetBundles::Operations
