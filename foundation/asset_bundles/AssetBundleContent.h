#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "foundation/asset_bundles/AssetBundle.h"
#include "foundation/asset_bundles/operations/IAssetBundleLoadOperation.h"

namespace Quorvane::AssetBundles {

/// Base of a piece of seasonal content that lives in the bundle "season/<name>", its assets under
/// "assets/assetbundles/season/<name>". Loading runs on the global routine host and raises
/// OnLoadComplete once the bundle is there; a failure is logged. Main thread only.
class AssetBundleContent {
public:
    static constexpr const char* SEASON_ROOT = "season/";
    static constexpr const char* ASSET_BUNDLES_ROOT = "assets/assetbundles/season/";

    virtual ~AssetBundleContent();
    AssetBundleContent(const AssetBundleContent&) = delete;
    AssetBundleContent& operator=(const AssetBundleContent&) = delete;

    /// Raised when the bundle has loaded.
    Engine::Event<>& OnLoadComplete() { return onLoadComplete; }
    /// The path prefix of the content's assets inside the bundle.
    const std::string& BundleRoot() const { return bundleRoot; }
    /// The load of the content's bundle; null before Load (or when the manager gave none).
    const std::shared_ptr<Operations::IAssetBundleLoadOperation>& LoadOperation() const {
        return loadOperation;
    }
    /// The loaded bundle, or null.
    std::shared_ptr<AssetBundle> Bundle() const;
    /// True once the load is done and has not failed.
    bool Loaded() const;

    /// Starts loading the bundle; nothing when a load has been started already.
    void Load();

protected:
    /// Content of the bundle "season/<name>".
    explicit AssetBundleContent(const std::string& name);

    const std::string bundleName;

private:
    Engine::Routine LoadRoutine();

    std::string bundleRoot;
    std::shared_ptr<Operations::IAssetBundleLoadOperation> loadOperation;
    Engine::Event<> onLoadComplete;
    Engine::Coroutine routine;
    std::shared_ptr<Engine::ObjectLife> routineHostLife;
};

}  // namespace Quorvane::AssetBundles
