#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Task.h"

/// gzip of texts for the cloud objects, at the highest level, off the main thread.
class CloudCompressedDataHandler {
public:
    static std::vector<std::uint8_t> Compress(const std::string& value);
    /// Throws FormatException for bytes that are not gzip, are damaged, or inflate beyond 64 MiB.
    static std::string Decompress(const std::vector<std::uint8_t>& data);
    static Engine::Task<std::vector<std::uint8_t>> CompressAsync(std::string value);
    static Engine::Task<std::string> DecompressAsync(std::vector<std::uint8_t> data);
};
