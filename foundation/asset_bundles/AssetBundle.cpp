/*
 * Turns a JSON text into a named, read-only table of asset texts and serves lookups from it until
 * it is unloaded. FromFile does all the parsing and checking up front and reports bad input as a
 * FormatException that names the bundle. After Unload the object may still be referenced, and its
 * lookups then behave as if it were empty.
 */
#include "foundation/asset_bundles/AssetBundle.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepthLimit.h"
#include "foundation/core/Exceptions.h"

namespace Quorvane::AssetBundles {

AssetBundle::AssetBundle(std::string name, std::map<std::string, std::string> assets)
    : Engine::Object(std::move(name)), assets(std::move(assets)) {}

std::shared_ptr<AssetBundle> AssetBundle::FromFile(const std::string& name, std::string_view bytes) {
    const std::string prefix = "The asset bundle \"" + name + "\" is malformed: ";
    // Measured on the raw text, before a tree is built, because dump below recurses once per
    // level.
    if (Engine::JsonDepthLimit::DepthOf(bytes) > Engine::JsonDepthLimit::MaxDepth) {
        throw FormatException(prefix + "it nests arrays and objects deeper than " +
                              std::to_string(Engine::JsonDepthLimit::MaxDepth) + " levels.");
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::parse_error& e) {
        throw FormatException(prefix + e.what());
    }
    // The order matters: the subscript on this non-const value would insert a null entry if the
    // key were missing.
    if (!json.is_object() || !json.contains("assets") || !json["assets"].is_object())
        throw FormatException(prefix + "it has no \"assets\" object.");
    std::map<std::string, std::string> assets;
    // Nested JSON is stored as compact text with sorted keys, so { "b": 1, "a": 2 } becomes
    // {"a":2,"b":1}. A number, boolean or null rejects the whole bundle.
    for (const auto& [path, value] : json["assets"].items()) {
        if (value.is_string())
            assets.emplace(path, value.get<std::string>());
        else if (value.is_object() || value.is_array())
            assets.emplace(path, value.dump());
        else
            throw FormatException(prefix + "the asset \"" + path +
                                  "\" is neither a text nor a JSON object or array.");
    }
    return std::make_shared<AssetBundle>(name, std::move(assets));
}

bool AssetBundle::Contains(const std::string& assetName) const {
    return !IsDestroyed() && assets.contains(assetName);
}

std::optional<std::string> AssetBundle::LoadAsset(const std::string& assetName) const {
    if (IsDestroyed())
        return std::nullopt;
    auto it = assets.find(assetName);
    if (it == assets.end())
        return std::nullopt;
    // Returned as a copy, so it stays valid after Unload.
    return it->second;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (IsDestroyed())
        return names;
    // The map yields the names in sorted order.
    for (const auto& [path, text] : assets)
        names.push_back(path);
    return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    assets.clear();
    MarkDestroyed();
}

}  // namespace Quorvane::AssetBundles
