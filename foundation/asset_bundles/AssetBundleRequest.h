#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/WebRequest.h"
#include "foundation/asset_bundles/AssetBundle.h"
#include "foundation/asset_bundles/Hash128.h"

namespace Quorvane::AssetBundles {

/// A download of one bundle file through the local bundle cache.
///
/// A version that the cache holds (and that still passes its checksum) is served from the cache at
/// once. Otherwise a "file://" address is read directly from the disk, which is how a local folder
/// stands in for the download host; any other address is a GET through Engine::WebRequest, whose
/// handler decides the outcome. A missing file ends as an HTTP 404, an unreadable one as a
/// connection error. The received bytes must have the expected checksum and be a well-formed bundle
/// file, else the request ends with a data-processing error saying why; a good file is kept in the
/// cache under the version hash. Main thread only.
class AssetBundleRequest : public std::enable_shared_from_this<AssetBundleRequest> {
public:
    /// A request for the bundle file at the address, version `hash`, whose bytes must have the CRC-32
    /// `checksum` (nothing: any bytes). `bundleName` names the loaded bundle.
    static std::shared_ptr<AssetBundleRequest> GetAssetBundle(std::string url, Hash128 hash,
                                                              std::optional<std::uint32_t> checksum,
                                                              std::string bundleName);

    /// Starts the download; a request is sent once, a second call is an InvalidOperationException.
    void SendWebRequest();

    const std::string& Url() const { return url; }
    bool IsDone() const { return done; }
    /// Success, ConnectionError, ProtocolError (an HTTP error status) or DataProcessingError.
    Engine::WebRequestResult Result() const { return result; }
    /// The error text of a failed request; empty on success.
    const std::string& Error() const { return error; }
    /// The HTTP status; 0 when no response arrived.
    long ResponseCode() const { return responseCode; }
    /// Whether the bundle came from the cache.
    bool FromCache() const { return fromCache; }
    /// The bytes received so far.
    std::uint64_t DownloadedBytes() const;
    /// The announced size ("Content-Length" of a web response, the file size otherwise); 0 while
    /// unknown or when the header is not a number.
    std::uint64_t IncomingBytesLength() const;
    /// The received bundle; null unless the request succeeded.
    const std::shared_ptr<AssetBundle>& Bundle() const { return bundle; }

private:
    bool TryServeFromCache();
    void ReadFile();
    void ReceiveFromWeb();
    void Receive(const std::string& bytes);
    void Fail(Engine::WebRequestResult kind, long code, std::string message);

    std::string url, bundleName;
    Hash128 hash;
    std::optional<std::uint32_t> checksum;
    bool sent = false, done = false, fromCache = false;
    Engine::WebRequestResult result = Engine::WebRequestResult::InProgress;
    std::string error;
    long responseCode = 0;
    std::uint64_t localBytes = 0;
    std::shared_ptr<Engine::WebRequest> webRequest;
    std::shared_ptr<Engine::WebRequestAsyncOperation> webOperation;
    std::shared_ptr<AssetBundle> bundle;
};

}  // namespace Quorvane::AssetBundles
