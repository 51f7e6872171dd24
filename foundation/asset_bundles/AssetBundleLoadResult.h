#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/asset_bundles/AssetBundle.h"
#include "foundation/asset_bundles/AssetBundleResultCode.h"

namespace Quorvane::AssetBundles {

/// How a bundle load ended: the bundle, or a code (an AssetBundleResultCode or an HTTP status) with
/// an error text. The default result, that of an unfinished load, has no bundle and code 0.
struct AssetBundleLoadResult {
    AssetBundleLoadResult() = default;
    /// A failure with a result code.
    AssetBundleLoadResult(AssetBundleResultCode code, std::optional<std::string> error)
        : ErrorCode(static_cast<std::int64_t>(code)), Error(std::move(error)) {}
    /// A failure with a 64-bit code (an HTTP status).
    AssetBundleLoadResult(std::int64_t code, std::optional<std::string> error)
        : ErrorCode(code), Error(std::move(error)) {}
    /// A success with the bundle.
    explicit AssetBundleLoadResult(std::shared_ptr<AssetBundle> bundle) : Bundle(std::move(bundle)) {}

    std::shared_ptr<AssetBundle> Bundle;
    std::int64_t ErrorCode = 0;
    std::optional<std::string> Error;

    /// True when the code is not 0.
    bool Failed() const { return ErrorCode != 0; }
    /// True for the failures worth a new attempt: a network error, 408 and 504.
    bool CanRetry() const { return ErrorCode == -2 || ErrorCode == 408 || ErrorCode == 504; }
};

}  // namespace Quorvane::AssetBundles
