/*
 * Compresses and inflates save texts, either directly or as a task on a worker that calls the
 * direct version.
 */
#include "online/cloud/CloudCompressedDataHandler.h"

#include "foundation/threading/TaskRunner.h"
#include "persistence/compression/Compression.h"

using Quorvane::Persistence::Compression;

std::vector<std::uint8_t> CloudCompressedDataHandler::Compress(const std::string& value) {
    return Compression::Compress(value, Compression::BestLevel);
}

std::string CloudCompressedDataHandler::Decompress(const std::vector<std::uint8_t>& data) {
    return Compression::Decompress(data);
}

Engine::Task<std::vector<std::uint8_t>> CloudCompressedDataHandler::CompressAsync(std::string value) {
    // The text is moved into the job, so the caller's string need not outlive the call.
    return Quorvane::Threading::TaskRunner::Instance().Run(
        [value = std::move(value)] { return Compress(value); });
}

Engine::Task<std::string> CloudCompressedDataHandler::DecompressAsync(std::vector<std::uint8_t> data) {
    // Damaged bytes make Decompress throw inside the job, not in the caller that queued it.
    return Quorvane::Threading::TaskRunner::Instance().Run(
        [data = std::move(data)] { return Decompress(data); });
}
