#pragma once

#include <memory>

#include "foundation/asset_bundles/operations/IAssetBundleLoadOperation.h"

namespace Quorvane::AssetBundles {

/// A bundle the manager has loaded: the finished operation whose result holds it.
class LoadedAssetBundle {
public:
    explicit LoadedAssetBundle(std::shared_ptr<Operations::IAssetBundleLoadOperation> completedOperation)
        : completedOperation(std::move(completedOperation)) {}

    const std::shared_ptr<Operations::IAssetBundleLoadOperation>& CompletedOperation() const {
        return completedOperation;
    }
    /// A count for callers that share the bundle; the manager never changes it.
    int ReferenceCount() const { return referenceCount; }
    void SetReferenceCount(int value) { referenceCount = value; }

private:
    std::shared_ptr<Operations::IAssetBundleLoadOperation> completedOperation;
    int referenceCount = 0;
};

}  // namespace Quorvane::AssetBundles
