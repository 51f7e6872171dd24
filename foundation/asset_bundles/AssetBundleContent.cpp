/*
 * Requests one bundle from AssetBundleManager and waits for it in a coroutine on the shared
 * runner, then raises the event or logs the failure. The operation is kept as a member, and Loaded
 * and Bundle read their answers from it.
 */
#include "foundation/asset_bundles/AssetBundleContent.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "foundation/asset_bundles/AssetBundleManager.h"
#include "foundation/routines/CoroutineRunner.h"

namespace Quorvane::AssetBundles {

AssetBundleContent::AssetBundleContent(const std::string& name)
    : bundleName(SEASON_ROOT + name), bundleRoot(ASSET_BUNDLES_ROOT + name) {}

AssetBundleContent::~AssetBundleContent() {
    // The routine refers to this content, so it must not outlive it.
    if (routine && routine->Alive() && routineHostLife && !routineHostLife->destroyed.load())
        Engine::CoroutineScheduler::Stop(routine);
}

std::shared_ptr<AssetBundle> AssetBundleContent::Bundle() const {
    return loadOperation ? loadOperation->Result().Bundle : nullptr;
}

bool AssetBundleContent::Loaded() const {
    return loadOperation && loadOperation->IsDone() && !loadOperation->Result().Failed();
}

void AssetBundleContent::Load() {
    // The guard is the operation and not the routine, so Load can be tried again after the manager
    // returned null.
    if (loadOperation)
        return;
    CoroutineRunner* runner = CoroutineRunner::Instance();
    // Kept so that the destructor can tell whether the runner still exists before it stops the
    // routine.
    routineHostLife = runner->RunnerLife();
    routine = runner->StartCoroutine(LoadRoutine());
}

Engine::Routine AssetBundleContent::LoadRoutine() {
    loadOperation = AssetBundleManager::LoadAssetBundle(bundleName);
    if (loadOperation)
        co_yield std::static_pointer_cast<Engine::CustomYieldInstruction>(loadOperation);
    else
        co_yield nullptr;
    if (Loaded()) {
        onLoadComplete.Invoke();
        co_return;
    }
    std::string code, error;
    if (loadOperation) {
        code = std::to_string(loadOperation->Result().ErrorCode);
        error = loadOperation->Result().Error.value_or("");
    }
    Engine::Debug::LogError(
        fmt::format("Failed loading AssetBundle content. ErrorCode: {0} Error: {1}", code, error));
}

}  // namespace Quorvane::AssetBundles
