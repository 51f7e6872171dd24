#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Persistence {

/// gzip (RFC 1952) of UTF-8 texts, as other stores keep their ".gzip" files.
class Compression {
public:
    /// Inflating stops with an error beyond this many bytes, so a small hostile file cannot exhaust memory.
    static constexpr std::size_t MaxDecompressedBytes = std::size_t{64} * 1024 * 1024;

    /// zlib's default level, and its highest.
    static constexpr int DefaultLevel = -1;
    static constexpr int BestLevel = 9;

    /// The gzip bytes of the text, compressed at the level (0 to 9, or DefaultLevel).
    static std::vector<std::uint8_t> Compress(std::string_view text, int level = DefaultLevel);
    /// The text of gzip bytes (one or more members). Throws FormatException when the bytes are not gzip,
    /// are damaged or truncated, or inflate to more than MaxDecompressedBytes.
    static std::string Decompress(std::span<const std::uint8_t> bytes);
};

}  // namespace Quorvane::Persistence
