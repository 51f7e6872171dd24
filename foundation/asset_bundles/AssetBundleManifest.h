#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/asset_bundles/Hash128.h"

namespace Quorvane::AssetBundles {

/// The list of published bundles, kept as the asset "assetbundlemanifest" of the manifest bundle:
///
///     {"bundles": [{"name": "season/winter", "hash": "<32 hex digits>", "checksum": <CRC-32>,
///                   "dependencies": ["shared/ui"]}, …]}
///
/// "dependencies" (the direct ones) may be left out.
class AssetBundleManifest {
public:
    /// One listed bundle.
    struct Entry {
        std::string name;
        Hash128 hash;
        std::uint32_t checksum = 0;
        std::vector<std::string> dependencies;
    };

    /// The manifest of the text. It is refused with a FormatException that says why when it is not
    /// such JSON, a name is not a safe relative name (AssetBundlePaths::IsSafeName), a name is listed
    /// twice, a hash is not 32 hexadecimal digits, a checksum is not a 32-bit unsigned number, a
    /// dependency is not listed, or the dependencies form a cycle.
    static AssetBundleManifest Parse(std::string_view text);

    /// Every listed bundle name, in the manifest's order.
    std::vector<std::string> GetAllAssetBundles() const;
    bool Contains(const std::string& assetBundleName) const;
    /// The bundle's version hash; the all-zero hash for a name that is not listed.
    Hash128 GetAssetBundleHash(const std::string& assetBundleName) const;
    /// The CRC-32 its file must have; nothing for a name that is not listed.
    std::optional<std::uint32_t> GetAssetBundleChecksum(const std::string& assetBundleName) const;
    /// The bundles it names as its own dependencies, in the manifest's order; none when not listed.
    std::vector<std::string> GetDirectDependencies(const std::string& assetBundleName) const;
    /// Its dependencies and theirs, each once: every direct dependency followed by its own.
    std::vector<std::string> GetAllDependencies(const std::string& assetBundleName) const;

private:
    const Entry* Find(const std::string& name) const;
    void CollectDependencies(const Entry& entry, std::vector<std::string>& into) const;

    std::vector<Entry> entries;
    std::map<std::string, size_t> index;
};

}  // namespace Quorvane::AssetBundles
