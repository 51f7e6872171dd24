#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "foundation/asset_bundles/AssetBundleLoadResult.h"

namespace Quorvane::AssetBundles::Operations {

/// A bundle load in progress or done. It is also a wait: a routine that yields it resumes once the
/// load is done.
class IAssetBundleLoadOperation : public Engine::CustomYieldInstruction {
public:
    /// How the load ended; the default result (no bundle, code 0) until it is done.
    virtual const AssetBundleLoadResult& Result() const = 0;
    virtual bool IsDone() const = 0;
    /// The bundle's name as the manifest gives it.
    virtual const std::string& BundleName() const = 0;
    /// The address the bundle is fetched from; empty while it is not known.
    virtual std::string BundleUrl() const = 0;
    /// The bytes received so far, for progress displays.
    virtual std::uint64_t LoadedBytes() const = 0;
    /// The bytes expected in all, for progress displays; 0 while unknown.
    virtual std::uint64_t TotalBytes() const = 0;

    /// Keeps waiting while the load is not done.
    bool KeepWaiting() override { return !IsDone(); }
};

}  // namespace Quorvane::AssetBundles::Operations
