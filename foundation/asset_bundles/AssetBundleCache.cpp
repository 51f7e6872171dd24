/*
 * Maps a bundle address and a version hash to one file on disk, and reads, writes or deletes it
 * there. Each operation gets its path from VersionPath; when that yields nothing, the version
 * counts as absent and the call does nothing. The chosen root is the only state kept in memory.
 * Everything else is looked up on disk at each call, so SetRoot takes effect at once and leaves
 * the files under the old folder.
 */
#include "foundation/asset_bundles/AssetBundleCache.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "foundation/asset_bundles/AssetBundlePaths.h"

namespace Quorvane::AssetBundles {

namespace {
std::filesystem::path& ConfiguredRoot() {
    // A function-local static is built on first use, so the order in which other static objects
    // start does not matter.
    static std::filesystem::path root;
    return root;
}
}  // namespace

std::filesystem::path AssetBundleCache::Root() {
    const auto& root = ConfiguredRoot();
    return root.empty() ? Engine::Application::persistentDataPath() / "AssetBundleCache" : root;
}

void AssetBundleCache::SetRoot(std::filesystem::path root) {
    ConfiguredRoot() = std::move(root);
}

std::optional<std::filesystem::path> AssetBundleCache::VersionPath(const std::string& fileName,
                                                                   const Hash128& hash) {
    // A slash is refused because a file name gets exactly one folder; ClearOtherCachedVersions
    // relies on this when it deletes everything beside the kept file.
    if (!AssetBundlePaths::IsSafeName(fileName) || fileName.find('/') != std::string::npos)
        return std::nullopt;
    return Root() / fileName / hash.ToString();
}

bool AssetBundleCache::IsVersionCached(std::string_view url, const Hash128& hash) {
    const auto path = VersionPath(AssetBundlePaths::FileName(url), hash);
    // The error_code overload turns a file system error into "not cached" instead of an exception.
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

std::optional<std::string> AssetBundleCache::Load(std::string_view url, const Hash128& hash) {
    const auto path = VersionPath(AssetBundlePaths::FileName(url), hash);
    if (!path)
        return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file gives an empty string, which is not the same answer as nothing.
    return bytes.str();
}

void AssetBundleCache::Store(std::string_view url, const Hash128& hash, std::string_view bytes) {
    const auto path = VersionPath(AssetBundlePaths::FileName(url), hash);
    if (!path)
        return;
    try {
        std::filesystem::create_directories(path->parent_path());
        Engine::WriteFileAtomically(*path, bytes);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Could not cache asset bundle " + std::string(url) + ": " + e.what());
    }
}

void AssetBundleCache::Remove(std::string_view url, const Hash128& hash) {
    if (const auto path = VersionPath(AssetBundlePaths::FileName(url), hash)) {
        std::error_code error;
        std::filesystem::remove(*path, error);
    }
}

bool AssetBundleCache::ClearOtherCachedVersions(const std::string& fileName, const Hash128& hash) {
    const auto keep = VersionPath(fileName, hash);
    if (!keep)
        return false;
    std::error_code error;
    bool removed = false;
    for (std::filesystem::directory_iterator it(keep->parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        // The deletion stands left of the || so that it runs for each version; the other way
        // round, the first success would skip the rest.
        if (it->path().filename() != keep->filename())
            removed = std::filesystem::remove_all(it->path(), error) > 0 || removed;
    }
    return removed;
}

}  // namespace Quorvane::AssetBundles
