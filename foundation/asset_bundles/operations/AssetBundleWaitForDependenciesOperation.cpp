/*
 * Ties a main load to the loads it depends on. The constructor keeps two lists: one with all the
 * loads, which the byte sums walk, and one with just the dependencies still to wait for, which
 * Update shrinks. The main load's progress never waits for the dependencies; only the done flag
 * does.
 */
#include "foundation/asset_bundles/operations/AssetBundleWaitForDependenciesOperation.h"

#include <algorithm>

namespace Quorvane::AssetBundles::Operations {

AssetBundleWaitForDependenciesOperation::AssetBundleWaitForDependenciesOperation(
    std::shared_ptr<AssetBundleOperation> mainOperation,
    std::vector<std::shared_ptr<IAssetBundleLoadOperation>> dependencies)
    : main(std::move(mainOperation)) {
    for (auto& dependency : dependencies) {
        if (!dependency)
            continue;
        // Copied before the move below, which leaves dependency null.
        operations.push_back(dependency);
        if (!dependency->IsDone())
            pendingDependencies.push_back(std::move(dependency));
    }
    operations.push_back(main);
}

std::uint64_t AssetBundleWaitForDependenciesOperation::LoadedBytes() const {
    std::uint64_t sum = 0;
    for (const auto& operation : operations)
        sum += operation->LoadedBytes();
    return sum;
}

std::uint64_t AssetBundleWaitForDependenciesOperation::TotalBytes() const {
    std::uint64_t sum = 0;
    for (const auto& operation : operations)
        sum += operation->TotalBytes();
    return sum;
}

void AssetBundleWaitForDependenciesOperation::Update() {
    std::erase_if(pendingDependencies, [](const auto& dependency) { return dependency->IsDone(); });
    if (!main->IsDone())
        main->Update();
    SetIsDone(main->IsDone() && pendingDependencies.empty());
}

}  // namespace Quorvane::AssetBundles::Operations
