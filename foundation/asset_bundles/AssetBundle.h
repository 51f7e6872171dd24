#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Quorvane::AssetBundles {

/// A loaded package of assets, each a text under its path inside the bundle.
///
/// A bundle file is UTF-8 JSON: {"assets": {"<asset path>": <text, or a JSON object or array kept as
/// its compact text>, …}}. Unloading marks the bundle destroyed, so holders can tell it is gone.
class AssetBundle : public Engine::Object {
public:
    AssetBundle(std::string name, std::map<std::string, std::string> assets);

    /// The bundle of the file's bytes; a file that is not such JSON is a FormatException naming the
    /// bundle and what is wrong.
    static std::shared_ptr<AssetBundle> FromFile(const std::string& name, std::string_view bytes);

    /// Whether the bundle holds an asset of that path; false once unloaded.
    bool Contains(const std::string& assetName) const;
    /// The asset's text, or nothing when there is none or the bundle is unloaded.
    std::optional<std::string> LoadAsset(const std::string& assetName) const;
    /// The paths of every asset, sorted.
    std::vector<std::string> GetAllAssetNames() const;

    /// Releases the bundle's assets; the bundle then reads as destroyed.
    void Unload(bool unloadAllLoadedObjects);

private:
    std::map<std::string, std::string> assets;
};

}  // namespace Quorvane::AssetBundles
