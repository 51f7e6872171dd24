#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/asset_bundles/Hash128.h"

namespace Quorvane::AssetBundles {

/// The local cache of downloaded bundle files, one version per hash, kept under the cache folder as
/// "<file name>/<hash>" where the file name is the last part of the bundle's address. Main thread only.
class AssetBundleCache {
public:
    /// The cache folder; by default "AssetBundleCache" in the persistent data folder.
    static std::filesystem::path Root();
    /// Moves the cache to the folder; an empty path goes back to the default.
    static void SetRoot(std::filesystem::path root);

    /// Whether that version of the address's file is kept.
    static bool IsVersionCached(std::string_view url, const Hash128& hash);
    /// The kept bytes of that version, or nothing.
    static std::optional<std::string> Load(std::string_view url, const Hash128& hash);
    /// Keeps the bytes as that version; a failure to write is logged and leaves the cache without it.
    static void Store(std::string_view url, const Hash128& hash, std::string_view bytes);
    /// Forgets that version.
    static void Remove(std::string_view url, const Hash128& hash);
    /// Forgets every version of the file name but the given one; true when something was removed.
    static bool ClearOtherCachedVersions(const std::string& fileName, const Hash128& hash);

private:
    /// The file of that version, or nothing for a file name that cannot name a folder of the cache.
    static std::optional<std::filesystem::path> VersionPath(const std::string& fileName, const Hash128& hash);
};

}  // namespace Quorvane::AssetBundles
