/*
 * Computes the CRC-32 one byte at a time from a 256-entry table built at compile time, so that one
 * lookup replaces eight single-bit steps.
 */
#include "foundation/asset_bundles/AssetBundleChecksum.h"

#include <array>

namespace Quorvane::AssetBundles {

namespace {
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto table = MakeTable();
}  // namespace

std::uint32_t AssetBundleChecksum::Compute(std::string_view bytes) {
    // Starting with all bits set makes leading zero bytes count; for empty input the final
    // inversion cancels it and gives 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char byte : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace Quorvane::AssetBundles
