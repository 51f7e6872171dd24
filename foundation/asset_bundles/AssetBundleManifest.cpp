/*
 * Parses the manifest text and answers questions about the bundles it lists. Parse throws at the
 * first problem, so a manifest it returns has unique names, dependencies that are all listed, and
 * no cycles. The queries build on this: they find an entry through an index from name to position,
 * and the dependency walk needs no null check or cycle guard. An unknown name gives an empty
 * answer, not an error.
 */
#include "foundation/asset_bundles/AssetBundleManifest.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepthLimit.h"
#include "foundation/asset_bundles/AssetBundlePaths.h"
#include "foundation/core/Exceptions.h"

namespace Quorvane::AssetBundles {

namespace {
[[noreturn]] void Refuse(const std::string& reason) {
    throw FormatException("The asset bundle manifest is refused: " + reason + ".");
}

std::string RequireName(const nlohmann::json& value, const std::string& what) {
    if (!value.is_string())
        Refuse(what + " is not a text");
    std::string name = value.get<std::string>();
    if (auto refusal = AssetBundlePaths::Refusal(name))
        Refuse(*refusal);
    return name;
}
}  // namespace

AssetBundleManifest AssetBundleManifest::Parse(std::string_view text) {
    // Measured on the raw text, so input that nests too deeply is refused before any value is
    // built from it.
    if (Engine::JsonDepthLimit::DepthOf(text) > Engine::JsonDepthLimit::MaxDepth)
        Refuse("it nests arrays and objects deeper than " + std::to_string(Engine::JsonDepthLimit::MaxDepth) +
               " levels");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        Refuse(std::string("it is not valid JSON (") + e.what() + ")");
    }
    // The order matters: contains must come before the [] access, which on this non-const value
    // would add a missing key as null.
    if (!json.is_object() || !json.contains("bundles") || !json["bundles"].is_array())
        Refuse("it has no \"bundles\" array");
    AssetBundleManifest manifest;
    for (const auto& item : json["bundles"]) {
        if (!item.is_object())
            Refuse("an entry of \"bundles\" is not an object");
        Entry entry;
        // A missing key reads as null here, so it is refused in the same way as a value of the
        // wrong type.
        entry.name = RequireName(item.value("name", nlohmann::json()), "the name of an entry");
        const std::string quoted = "\"" + entry.name + "\"";
        // Without this check, emplace would keep the first position and the second entry could
        // never be found by name.
        if (manifest.index.contains(entry.name))
            Refuse("the bundle " + quoted + " is listed twice");
        const auto hash = item.value("hash", nlohmann::json());
        const auto parsed = hash.is_string() ? Hash128::Parse(hash.get<std::string>()) : std::nullopt;
        if (!parsed)
            Refuse("the hash of " + quoted + " is not 32 hexadecimal digits");
        entry.hash = *parsed;
        const auto checksum = item.value("checksum", nlohmann::json());
        // Negative, fractional and text values fail the first test. The range is tested at 64 bits
        // because reading as 32 bits would silently cut the number: 4294967295 passes, 4294967296
        // is refused.
        if (!checksum.is_number_unsigned() ||
            checksum.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
            Refuse("the checksum of " + quoted + " is not a 32-bit unsigned number");
        entry.checksum = checksum.get<std::uint32_t>();
        // The key is optional, and [] on a const object requires it to exist, so its presence is
        // tested first.
        if (item.contains("dependencies")) {
            const auto& dependencies = item["dependencies"];
            if (!dependencies.is_array())
                Refuse("the dependencies of " + quoted + " are not an array");
            for (const auto& dependency : dependencies)
                entry.dependencies.push_back(RequireName(dependency, "a dependency of " + quoted));
        }
        // The current size is the position the entry is about to take, 0 for the first. This must
        // come before the push, which moves the name away.
        manifest.index.emplace(entry.name, manifest.entries.size());
        manifest.entries.push_back(std::move(entry));
    }
    // Needs its own pass, because a bundle may be listed before the ones it depends on.
    for (const auto& entry : manifest.entries) {
        for (const auto& dependency : entry.dependencies) {
            if (!manifest.index.contains(dependency))
                Refuse("the dependency \"" + dependency + "\" of \"" + entry.name + "\" is not listed");
        }
    }
    // Depth-first walk: a bundle met again while its own dependencies are being walked closes a cycle.
    enum class Mark { None, Walking, Done };
    std::vector<Mark> marks(manifest.entries.size(), Mark::None);
    std::vector<std::string> path;
    // The lambda takes itself as a parameter because it has no name to call itself by. The lookup
    // with `at` cannot miss, since the pass above found each dependency in the index.
    auto walk = [&](auto& self, size_t at) -> void {
        marks[at] = Mark::Walking;
        path.push_back(manifest.entries[at].name);
        for (const auto& dependency : manifest.entries[at].dependencies) {
            const size_t next = manifest.index.at(dependency);
            if (marks[next] == Mark::Walking) {
                std::string cycle;
                // The path may begin outside the cycle. With a -> b -> c and c depending on b, the
                // text starts at b and reads "b -> c -> b".
                auto from = std::find(path.begin(), path.end(), dependency);
                for (auto it = from; it != path.end(); ++it)
                    cycle += *it + " -> ";
                Refuse("the dependencies form a cycle (" + cycle + dependency + ")");
            }
            // A bundle already done is skipped, so one shared by several others is walked once and
            // is not taken for a cycle.
            if (marks[next] == Mark::None)
                self(self, next);
        }
        // Removed on the way out, so the path holds just the bundles still being walked.
        path.pop_back();
        marks[at] = Mark::Done;
    };
    // Each unvisited entry starts a walk, since no single bundle need lead to all others.
    for (size_t i = 0; i < manifest.entries.size(); ++i) {
        if (marks[i] == Mark::None)
            walk(walk, i);
    }
    return manifest;
}

const AssetBundleManifest::Entry* AssetBundleManifest::Find(const std::string& name) const {
    auto it = index.find(name);
    // The pointer leads into this manifest's own list, so it must not be kept longer than the
    // manifest.
    return it == index.end() ? nullptr : &entries[it->second];
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.name);
    return names;
}

bool AssetBundleManifest::Contains(const std::string& assetBundleName) const {
    return Find(assetBundleName) != nullptr;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(const std::string& assetBundleName) const {
    const Entry* entry = Find(assetBundleName);
    // An unknown name gives the default hash, so ask Contains first when the difference matters.
    return entry ? entry->hash : Hash128();
}

std::optional<std::uint32_t> AssetBundleManifest::GetAssetBundleChecksum(
    const std::string& assetBundleName) const {
    const Entry* entry = Find(assetBundleName);
    // Nothing, and not 0, stands for an unknown name, because 0 is a possible checksum.
    return entry ? std::optional<std::uint32_t>(entry->checksum) : std::nullopt;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(
    const std::string& assetBundleName) const {
    const Entry* entry = Find(assetBundleName);
    return entry ? entry->dependencies : std::vector<std::string>();
}

// Adds each dependency once, ahead of its own dependencies. If a needs b and c, and b needs c, the
// result for a is b, c. The order is therefore not a load order.
void AssetBundleManifest::CollectDependencies(const Entry& entry, std::vector<std::string>& into) const {
    for (const auto& dependency : entry.dependencies) {
        if (std::find(into.begin(), into.end(), dependency) != into.end())
            continue;
        into.push_back(dependency);
        CollectDependencies(*Find(dependency), into);
    }
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& assetBundleName) const {
    std::vector<std::string> all;
    if (const Entry* entry = Find(assetBundleName))
        CollectDependencies(*entry, all);
    return all;
}

}  // namespace Quorvane::AssetBundles
