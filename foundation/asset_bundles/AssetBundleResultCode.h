#pragma once

#include <cstdint>

namespace Quorvane::AssetBundles {

/// The codes of a bundle load that are not HTTP statuses.
enum class AssetBundleResultCode : std::int64_t {
    NetworkError = -2,
    Unknown = -1,
    Success = 0,
};

}  // namespace Quorvane::AssetBundles
