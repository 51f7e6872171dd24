#pragma once

#include <cstdint>
#include <string_view>

namespace Quorvane::AssetBundles {

/// The checksum a manifest lists for each bundle file: CRC-32 (the ISO-HDLC polynomial used by zlib
/// and PNG) of the file's bytes.
class AssetBundleChecksum {
public:
    /// The CRC-32 of the bytes ("123456789" gives 0xCBF43926).
    static std::uint32_t Compute(std::string_view bytes);
};

}  // namespace Quorvane::AssetBundles
