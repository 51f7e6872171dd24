#pragma once

#include <memory>
#include <string>

#include "foundation/asset_bundles/operations/IAssetBundleLoadOperation.h"

namespace Quorvane::AssetBundles {

class AssetBundleManifest;

/// Downloads the published bundles: first the platform's manifest bundle, which lists every bundle
/// with its version hash, checksum and dependencies, then each requested bundle after its
/// dependencies, through the bundle cache (see AssetBundleRequest). One routine on the global routine
/// host advances every operation in progress once per frame; each bundle name ends loaded or failed,
/// and a failure is final for the process. Failures are logged, never thrown. Main thread only.
///
/// On this machine the host is a folder: DEFAULT_HOST is the "file://" address of the folder
/// "AssetBundles" in the persistent data folder, so the manifest is "AssetBundles/android/android"
/// and a bundle "season/winter" is "AssetBundles/android/season/winter". SetDefaultHost or a custom
/// host of Initialize points elsewhere, an http(s) address included.
class AssetBundleManager {
public:
    static constexpr const char* PLATFORM = "android";
    static constexpr const char* MANIFEST_NAME = "android";
    static constexpr const char* MANIFEST_VERSION_KEY = "manifestVersion";

    /// The base address of the published bundles, without the platform folder.
    static std::string DEFAULT_HOST();
    /// Replaces the base address; an empty one goes back to the default.
    static void SetDefaultHost(std::string host);

    /// Whether LogCache writes the registries.
    static bool CacheLogEnabled();
    static void SetCacheLogEnabled(bool value);

    /// Starts loading the manifest from the host: `customHost` as it is when it starts with
    /// "file://", otherwise `customHost` (DEFAULT_HOST when empty) joined with the platform folder.
    /// The manifest asked for is one version above the stored "manifestVersion". Nothing happens
    /// when the manifest is loaded or loading; a manifest that failed in this process is not asked
    /// again (its error is logged).
    static void Initialize(const std::string& customHost = "");

    /// The operation that loads the bundle and its dependencies, or null (with the reason logged)
    /// before Initialize or for a bundle that failed earlier. A bundle asked for while the manifest
    /// loads waits for it; a name the manifest does not list, or one that would leave the host
    /// folder, fails with the reason.
    static std::shared_ptr<Operations::IAssetBundleLoadOperation> LoadAssetBundle(
        const std::string& assetBundleName);

    /// Logs the names loaded, in progress, failed and with recorded dependencies, when CacheLogEnabled.
    static void LogCache();

    /// Whether Initialize has run.
    static bool IsInitialized();
    /// The folder address the bundles are fetched from; empty before Initialize.
    static const std::string& HostDirectory();
    /// The loaded manifest, or null.
    static std::shared_ptr<const AssetBundleManifest> Manifest();

    /// Stops the routine and forgets every registry and the host, as in a new process (tests); the
    /// default host and the cache-log switch are kept.
    static void Reset();

private:
    static std::shared_ptr<Operations::IAssetBundleLoadOperation> CreateBundleOperation(
        const std::string& name, bool deferred);
    static void EnsureUpdaterRunning();
};

}  // namespace Quorvane::AssetBundles
