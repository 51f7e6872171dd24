/*
 * Turns bundle names into load operations and files each finished one as loaded or failed.
 * Initialize registers the manifest load; LoadAssetBundle answers from the registries or lets
 * CreateBundleOperation build an operation, wrapped in a wait when it has dependencies or the
 * manifest is still loading. UpdateOperations advances what is in progress, passes finished
 * operations to CompleteOperation and ends when nothing is left, so code that registers work must
 * call EnsureUpdaterRunning afterwards. All of this shares one State without locks.
 */
#include "foundation/asset_bundles/AssetBundleManager.h"

#include <fmt/format.h>

#include <map>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/resources/PlayerPrefs.h"
#include "foundation/asset_bundles/AssetBundleManifest.h"
#include "foundation/asset_bundles/AssetBundlePaths.h"
#include "foundation/asset_bundles/LoadedAssetBundle.h"
#include "foundation/asset_bundles/operations/AssetBundleFromResultOperation.h"
#include "foundation/asset_bundles/operations/AssetBundleLoadOperation.h"
#include "foundation/asset_bundles/operations/AssetBundleManifestLoadOperation.h"
#include "foundation/asset_bundles/operations/AssetBundleWaitForDependenciesOperation.h"
#include "foundation/asset_bundles/operations/WaitForManifestOperation.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Quorvane::AssetBundles {

using namespace Operations;

namespace {

// The registries are keyed by bundle name, and the manifest's own load is filed in them under
// MANIFEST_NAME. An entry leaves the failed registry only through Reset.
struct State {
    std::string defaultHost;
    std::string hostDirectory;
    bool initialized = false;
    bool cacheLogEnabled = false;
    std::unique_ptr<UniqueCoroutine> updater;
    // Identifies the runner the updater was made for, so that a replaced runner can be noticed.
    std::shared_ptr<Engine::ObjectLife> updaterHostLife;
    std::map<std::string, LoadedAssetBundle> loadedAssetBundles;
    std::map<std::string, std::shared_ptr<AssetBundleOperation>> inProgressOperations;
    std::map<std::string, std::shared_ptr<AssetBundleOperation>> failedOperations;
    std::map<std::string, std::vector<std::string>> dependenciesMap;
    std::shared_ptr<const AssetBundleManifest> manifest;
};

State& S() {
    static State state;
    return state;
}

template <class Map>
std::string JoinKeys(const Map& map) {
    std::string joined;
    for (const auto& [key, value] : map)
        joined += (joined.empty() ? "" : ", ") + key;
    return joined;
}

// Files an operation under its bundle name. It must be done: an unfinished result has code 0 and
// would be filed as loaded.
void CompleteOperation(const std::shared_ptr<AssetBundleOperation>& operation) {
    State& s = S();
    const AssetBundleLoadResult& result = operation->Result();
    const std::string& name = operation->BundleName();
    if (result.Failed()) {
        Engine::Debug::LogError(fmt::format("Failed downloading bundle {0} from {1}: {2}", name,
                                            operation->BundleUrl(), result.Error.value_or("")));
        Engine::Debug::Log(name);
        s.failedOperations.insert_or_assign(name, operation);
    } else {
        if (auto manifestOperation = std::dynamic_pointer_cast<AssetBundleManifestLoadOperation>(operation)) {
            s.manifest = manifestOperation->Manifest();
            // Stored only on success. With 4 stored, Initialize asks for version 5; if that load
            // fails, 4 stays stored and the next process asks for 5 again.
            Engine::PlayerPrefs::SetInt(AssetBundleManager::MANIFEST_VERSION_KEY,
                                        manifestOperation->Version());
        }
        // An operation that stands in for another is filed as the one it stood for, so later
        // requests get the real load and not the wrapper.
        std::shared_ptr<IAssetBundleLoadOperation> completed = operation;
        if (auto* deferrer = dynamic_cast<IOperationDeferrer*>(operation.get()))
            completed = deferrer->DeferredOperation();
        s.loadedAssetBundles.insert_or_assign(name, LoadedAssetBundle(std::move(completed)));
    }
    AssetBundleManager::LogCache();
}

Engine::Routine UpdateOperations() {
    State& s = S();
    while (true) {
        // Ending here is normal; EnsureUpdaterRunning starts a new loop when work is registered
        // again.
        if (s.inProgressOperations.empty())
            co_return;
        {
            // Operations registered during the pass are first advanced on the next frame.
            std::vector<std::shared_ptr<AssetBundleOperation>> buffer;
            // The loop below works on copies because completing an operation erases its map entry,
            // which would invalidate the iterator of a loop over the map itself. The copies also
            // keep the operations alive after that.
            for (const auto& [name, operation] : s.inProgressOperations)
                buffer.push_back(operation);
            for (const auto& operation : buffer) {
                std::shared_ptr<AssetBundleOperation> finished = operation;
                try {
                    operation->Update();
                } catch (const std::exception& e) {
                    // One broken operation must not stall every other download.
                    Engine::Debug::LogException(e);
                    // The ready-made failure takes the place of the broken operation for
                    // completion only; the registry still holds the original pointer, which is why
                    // the lookup below uses `operation`.
                    finished = std::make_shared<AssetBundleFromResultOperation>(
                        operation->BundleName(), s.hostDirectory,
                        AssetBundleLoadResult(AssetBundleResultCode::Unknown, std::string(e.what())));
                }
                if (!finished->IsDone())
                    continue;
                // The pointer is compared because another operation may have been registered under
                // the same name since the copy was made, and that one must stay.
                auto entry = s.inProgressOperations.find(operation->BundleName());
                if (entry != s.inProgressOperations.end() && entry->second == operation)
                    s.inProgressOperations.erase(entry);
                // Runs after the erase, so the name is not listed as both in progress and finished
                // when the registries are logged.
                CompleteOperation(finished);
            }
        }
        // The buffer's block has ended by now, so the suspended routine keeps no operation alive
        // between frames.
        co_yield nullptr;
    }
}

}  // namespace

std::string AssetBundleManager::DEFAULT_HOST() {
    const State& s = S();
    if (!s.defaultHost.empty())
        return s.defaultHost;
    return std::string(AssetBundlePaths::FileScheme) +
           (Engine::Application::persistentDataPath() / "AssetBundles").string();
}

void AssetBundleManager::SetDefaultHost(std::string host) {
    // The host is read when Initialize builds the host directory, so a change made after that does
    // not move bundles already being fetched.
    S().defaultHost = std::move(host);
}

bool AssetBundleManager::CacheLogEnabled() {
    return S().cacheLogEnabled;
}

void AssetBundleManager::SetCacheLogEnabled(bool value) {
    S().cacheLogEnabled = value;
}

bool AssetBundleManager::IsInitialized() {
    return S().initialized;
}

const std::string& AssetBundleManager::HostDirectory() {
    return S().hostDirectory;
}

std::shared_ptr<const AssetBundleManifest> AssetBundleManager::Manifest() {
    return S().manifest;
}

void AssetBundleManager::Initialize(const std::string& customHost) {
    State& s = S();
    if (auto failed = s.failedOperations.find(MANIFEST_NAME); failed != s.failedOperations.end()) {
        Engine::Debug::LogError(failed->second->Result().Error.value_or(""));
        return;
    }
    // Returns before the host directory is touched, so a second call with another host changes
    // nothing while the manifest is loading or loaded.
    if (s.loadedAssetBundles.contains(MANIFEST_NAME) || s.inProgressOperations.contains(MANIFEST_NAME))
        return;
    if (customHost.starts_with(AssetBundlePaths::FileScheme))
        s.hostDirectory = customHost;
    else
        s.hostDirectory = AssetBundlePaths::Join(customHost.empty() ? DEFAULT_HOST() : customHost, PLATFORM);
    // From here on LoadAssetBundle accepts requests, although the manifest is not there yet; they
    // wait for it.
    s.initialized = true;
    const int version = Engine::PlayerPrefs::GetInt(MANIFEST_VERSION_KEY, 0);
    s.inProgressOperations.insert_or_assign(MANIFEST_NAME, std::make_shared<AssetBundleManifestLoadOperation>(
                                                               MANIFEST_NAME, s.hostDirectory, version + 1));
    LogCache();
    // Started once the manifest is registered, so the loop's first pass already has work.
    EnsureUpdaterRunning();
}

// Asks the registries in the order failed, loaded, in progress, and builds a new operation only
// for a name that none of them can answer. Callers asking for the same running bundle share one
// operation.
std::shared_ptr<IAssetBundleLoadOperation> AssetBundleManager::LoadAssetBundle(
    const std::string& assetBundleName) {
    State& s = S();
    if (!s.initialized) {
        Engine::Debug::LogError("Asset bundle manager not initialized");
        return nullptr;
    }
    if (auto failed = s.failedOperations.find(assetBundleName); failed != s.failedOperations.end()) {
        Engine::Debug::LogError("Failed to GetLoadedAssetBundle. Reason: " +
                                failed->second->Result().Error.value_or(""));
        return nullptr;
    }
    if (auto loaded = s.loadedAssetBundles.find(assetBundleName); loaded != s.loadedAssetBundles.end()) {
        const auto& operation = loaded->second.CompletedOperation();
        const auto& bundle = operation ? operation->Result().Bundle : nullptr;
        // A loaded entry counts only while its bundle is alive. After Unload the bundle reads as
        // destroyed, so the entry is dropped and the bundle is loaded anew.
        if (bundle && !bundle->IsDestroyed())
            return operation;
        s.loadedAssetBundles.erase(loaded);
    }
    if (auto running = s.inProgressOperations.find(assetBundleName);
        running != s.inProgressOperations.end()) {
        auto operation = running->second;
        // The runner may have been replaced since the operation was registered, which would leave
        // nothing to advance it.
        EnsureUpdaterRunning();
        return operation;
    }
    // A request for the manifest itself has already been answered above, so this operation never
    // waits for itself.
    if (auto manifest = s.inProgressOperations.find(MANIFEST_NAME);
        manifest != s.inProgressOperations.end()) {
        auto manifestOperation =
            std::dynamic_pointer_cast<AssetBundleManifestLoadOperation>(manifest->second);
        // The name is captured by value because the function runs later, when the caller's string
        // may be gone. The downcast holds because every operation CreateBundleOperation returns is
        // an AssetBundleOperation.
        auto waiting =
            std::make_shared<WaitForManifestOperation>(assetBundleName, manifestOperation, [assetBundleName] {
                return std::static_pointer_cast<AssetBundleOperation>(
                    CreateBundleOperation(assetBundleName, true));
            });
        s.inProgressOperations.insert_or_assign(assetBundleName, waiting);
        LogCache();
        EnsureUpdaterRunning();
        return waiting;
    }
    return CreateBundleOperation(assetBundleName, false);
}

// `deferred` means that a waiting operation already holds the name's place in progress. The new
// operation is then not looked up there, which would return the waiter itself, and not registered,
// which would push the waiter out.
std::shared_ptr<IAssetBundleLoadOperation> AssetBundleManager::CreateBundleOperation(const std::string& name,
                                                                                     bool deferred) {
    State& s = S();
    // The manifest's failure becomes the bundle's result, so the caller sees the code and text of
    // the real cause.
    if (auto failed = s.failedOperations.find(MANIFEST_NAME); failed != s.failedOperations.end())
        return std::make_shared<AssetBundleFromResultOperation>(name, s.hostDirectory,
                                                                failed->second->Result());
    if (!deferred) {
        if (auto running = s.inProgressOperations.find(name); running != s.inProgressOperations.end())
            return running->second;
    }
    std::shared_ptr<AssetBundleOperation> operation;
    // A refused or unlisted name still becomes an operation, so the caller gets the reason through
    // the result, as with a failed download.
    if (auto refusal = AssetBundlePaths::Refusal(name)) {
        operation = std::make_shared<AssetBundleFromResultOperation>(
            name, s.hostDirectory, AssetBundleLoadResult(AssetBundleResultCode::Unknown, *refusal + "."));
    } else if (!s.manifest || !s.manifest->Contains(name)) {
        // Only listed bundles have a checksum to check their files against.
        operation = std::make_shared<AssetBundleFromResultOperation>(
            name, s.hostDirectory,
            AssetBundleLoadResult(AssetBundleResultCode::Unknown,
                                  "The asset bundle \"" + name + "\" is not listed in the manifest."));
    } else {
        // Kept for LogCache only; the loading below follows the direct dependencies.
        if (!s.dependenciesMap.contains(name))
            s.dependenciesMap.emplace(name, s.manifest->GetAllDependencies(name));
        operation = std::make_shared<AssetBundleLoadOperation>(name, s.hostDirectory,
                                                               s.manifest->GetAssetBundleHash(name),
                                                               s.manifest->GetAssetBundleChecksum(name));
        const auto directDependencies = s.manifest->GetDirectDependencies(name);
        if (!directDependencies.empty()) {
            std::vector<std::shared_ptr<IAssetBundleLoadOperation>> dependencies;
            // Only direct dependencies are requested, since each request brings in its own. If a
            // needs b and b needs c, a waits for b, and b's operation waits for c. The name itself
            // is registered only after this loop, so the recursion ends because Parse refuses
            // cycles. A dependency that failed earlier puts a null in the list.
            for (const auto& dependency : directDependencies)
                dependencies.push_back(LoadAssetBundle(dependency));
            operation =
                std::make_shared<AssetBundleWaitForDependenciesOperation>(operation, std::move(dependencies));
        }
    }
    if (!deferred)
        s.inProgressOperations.insert_or_assign(name, operation);
    LogCache();
    EnsureUpdaterRunning();
    return operation;
}

// Does nothing without work in progress, so callers register the operation first.
void AssetBundleManager::EnsureUpdaterRunning() {
    State& s = S();
    if (s.inProgressOperations.empty())
        return;
    CoroutineRunner* runner = CoroutineRunner::Instance();
    // A UniqueCoroutine belongs to the runner it was made with, so a new runner needs a new one.
    if (!s.updater || s.updaterHostLife != runner->RunnerLife()) {
        s.updater = std::make_unique<UniqueCoroutine>(runner);
        s.updaterHostLife = runner->RunnerLife();
    }
    // A second loop beside the first would advance each operation twice per frame.
    if (!s.updater->IsRunning())
        s.updater->Start(UpdateOperations());
}

void AssetBundleManager::LogCache() {
    const State& s = S();
    if (!s.cacheLogEnabled)
        return;
    Engine::Debug::Log(">loaded: " + JoinKeys(s.loadedAssetBundles));
    Engine::Debug::Log(">progress: " + JoinKeys(s.inProgressOperations));
    Engine::Debug::Log(">error: " + JoinKeys(s.failedOperations));
    Engine::Debug::Log(">dependencies: " + JoinKeys(s.dependenciesMap));
    Engine::Debug::Log(">----------------------------------");
}

void AssetBundleManager::Reset() {
    State& s = S();
    // The updater goes first, so that no routine is left to walk the registries while they are
    // emptied. The version stored in PlayerPrefs stays, and the next Initialize counts on from it.
    s.updater.reset();
    s.updaterHostLife.reset();
    s.hostDirectory.clear();
    s.initialized = false;
    s.loadedAssetBundles.clear();
    s.inProgressOperations.clear();
    s.failedOperations.clear();
    s.dependenciesMap.clear();
    s.manifest.reset();
}

}  // namespace Quorvane::AssetBundles
