/*
 * Fetches one bundle file from the cache, the disk or the web and ends with either a loaded bundle
 * or an error. SendWebRequest tries these sources in that order. Bytes from disk and web meet in
 * Receive, which checks, loads and caches them; a cache hit does its own check and skips that
 * step. Failures outside the cache go through Fail, and done is set last, once the other outcome
 * fields are in place.
 */
#include "foundation/asset_bundles/AssetBundleRequest.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Debug.h"
#include "foundation/asset_bundles/AssetBundleCache.h"
#include "foundation/asset_bundles/AssetBundleChecksum.h"
#include "foundation/asset_bundles/AssetBundlePaths.h"
#include "foundation/core/Exceptions.h"
#include "foundation/extensions/WebRequestExtensions.h"

namespace Quorvane::AssetBundles {

// Builds the request without starting it. Shared ownership is required, because SendWebRequest
// takes a weak pointer to the object for its completion handler.
std::shared_ptr<AssetBundleRequest> AssetBundleRequest::GetAssetBundle(std::string url, Hash128 hash,
                                                                       std::optional<std::uint32_t> checksum,
                                                                       std::string bundleName) {
    auto request = std::make_shared<AssetBundleRequest>();
    request->url = std::move(url);
    request->hash = hash;
    request->checksum = checksum;
    request->bundleName = std::move(bundleName);
    return request;
}

void AssetBundleRequest::SendWebRequest() {
    if (sent)
        throw InvalidOperationException("The request has already been sent.");
    // Set before any work, so a request that failed cannot be sent again either; a retry needs a
    // new object.
    sent = true;
    if (TryServeFromCache())
        return;
    if (AssetBundlePaths::LocalPath(url)) {
        ReadFile();
        return;
    }
    webRequest = Engine::WebRequest::Get(url);
    webOperation = webRequest->SendWebRequest();
    // The web request may already be finished here, in which case its outcome is taken directly
    // instead of through the handler.
    if (webRequest->IsDone()) {
        ReceiveFromWeb();
        return;
    }
    // The handler holds a weak pointer, so a pending download does not keep a dropped request
    // alive; the lock then fails and the outcome is ignored.
    std::weak_ptr<AssetBundleRequest> self = weak_from_this();
    webOperation->Completed().Add([self](Engine::AsyncOperation*) {
        if (auto request = self.lock())
            request->ReceiveFromWeb();
    });
}

bool AssetBundleRequest::TryServeFromCache() {
    // The all-zero hash stands for no version, so it is neither looked up here nor stored in
    // Receive.
    if (!hash.IsValid())
        return false;
    auto bytes = AssetBundleCache::Load(url, hash);
    if (!bytes)
        return false;
    try {
        // The mismatch is thrown so that it shares the cleanup below with a copy that fails to
        // load.
        if (checksum && AssetBundleChecksum::Compute(*bytes) != *checksum)
            throw FormatException("its checksum does not match");
        bundle = AssetBundle::FromFile(bundleName, *bytes);
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning("Dropping the cached copy of " + url + ": " + e.what());
        // A bad copy is not an error of the request: it is removed, and returning false lets
        // SendWebRequest go on to the disk or the web.
        AssetBundleCache::Remove(url, hash);
        return false;
    }
    fromCache = true;
    localBytes = bytes->size();
    result = Engine::WebRequestResult::Success;
    // A cache hit reports the status of a successful response, so callers need not tell the two
    // apart.
    responseCode = 200;
    done = true;
    return true;
}

void AssetBundleRequest::ReadFile() {
    const auto path = *AssetBundlePaths::LocalPath(url);
    std::error_code status;
    if (!std::filesystem::is_regular_file(path, status)) {
        Fail(Engine::WebRequestResult::ProtocolError, 404, "HTTP/1.1 404 Not Found: " + path.string());
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in || in.bad()) {
        Fail(Engine::WebRequestResult::ConnectionError, 0, "Cannot read " + path.string());
        return;
    }
    // Set before Receive, which passes the current status on to Fail when the bytes are bad.
    responseCode = 200;
    Receive(bytes.str());
}

void AssetBundleRequest::ReceiveFromWeb() {
    // Keeps an outcome that is already settled from being processed a second time.
    if (done)
        return;
    switch (webRequest->Result()) {
        case Engine::WebRequestResult::Success:
            responseCode = webRequest->ResponseCode();
            Receive(webRequest->Text());
            return;
        case Engine::WebRequestResult::InProgress:
            return;
        default:
            Fail(webRequest->Result(), webRequest->ResponseCode(), webRequest->Error());
            return;
    }
}

void AssetBundleRequest::Receive(const std::string& bytes) {
    localBytes = bytes.size();
    // The checksum is compared before the bytes are parsed, so a damaged file is reported as a
    // mismatch rather than as a format error.
    if (checksum) {
        const std::uint32_t actual = AssetBundleChecksum::Compute(bytes);
        if (actual != *checksum) {
            Fail(Engine::WebRequestResult::DataProcessingError, responseCode,
                 fmt::format("Checksum mismatch for asset bundle {}: expected {:08x}, got {:08x}", url,
                             *checksum, actual));
            return;
        }
    }
    try {
        bundle = AssetBundle::FromFile(bundleName, bytes);
    } catch (const FormatException& e) {
        Fail(Engine::WebRequestResult::DataProcessingError, responseCode, e.what());
        return;
    }
    // Stored after loading succeeded, so bytes that failed the checksum or the parser do not enter
    // the cache.
    if (hash.IsValid())
        AssetBundleCache::Store(url, hash, bytes);
    result = Engine::WebRequestResult::Success;
    done = true;
}

void AssetBundleRequest::Fail(Engine::WebRequestResult kind, long code, std::string message) {
    result = kind;
    responseCode = code;
    error = std::move(message);
    bundle.reset();
    done = true;
}

std::uint64_t AssetBundleRequest::DownloadedBytes() const {
    // Without a web request the bytes came from the cache or the disk, where localBytes holds the
    // full size; it is 0 until then.
    return webRequest ? webRequest->DownloadedBytes() : localBytes;
}

std::uint64_t AssetBundleRequest::IncomingBytesLength() const {
    if (!webRequest)
        return localBytes;
    try {
        return WebRequestExtensions::GetIncomingBytesLength(webRequest.get());
    } catch (const FormatException&) {
        // A malformed length header affects progress display, not the download, so it is reported
        // as unknown.
        return 0;
    }
}

}  // namespace Quorvane::AssetBundles
