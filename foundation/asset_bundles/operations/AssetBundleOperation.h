#pragma once

#include "foundation/asset_bundles/operations/IAssetBundleLoadOperation.h"

namespace Quorvane::AssetBundles::Operations {

/// Base of every bundle operation: advanced one frame at a time by Update until it is done.
class AssetBundleOperation : public IAssetBundleLoadOperation {
public:
    bool IsDone() const override { return done; }
    /// Advances the operation by one frame; nothing once it is done.
    virtual void Update() = 0;

protected:
    void SetIsDone(bool value) { done = value; }

private:
    bool done = false;
};

}  // namespace Quorvane::AssetBundles::Operations
