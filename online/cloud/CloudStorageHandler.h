#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "online/firebase/FirebaseCloudStorage.h"

/// The cloud object bodies: one JSON text, gzipped at the highest level, under the path plus ".json.gzip".
/// A body larger than 16 MiB compressed is neither written nor read, inflation stops at 64 MiB, and no
/// transfer may take longer than the transfer limit (30 s): each such failure faults the task.
class CloudStorageHandler {
public:
    static constexpr const char* Extension = ".json.gzip";
    static constexpr std::size_t MaxCompressedBytes = std::size_t{16} * 1024 * 1024;
    static constexpr std::chrono::seconds DefaultTransferLimit{30};
    /// The web name of the bodies' text encoding.
    static constexpr const char* Encoder = "utf-8";

    static Engine::Task<Platform::Storage::ObjectMetadata> UploadJson(
        FirebaseCloudStorage& storage, const std::string& path, std::string json,
        const std::map<std::string, std::string>& customMetaData = {});
    static Engine::Task<Platform::Storage::ObjectMetadata> DownloadJsonMetadata(FirebaseCloudStorage& storage,
                                                                                const std::string& path);
    /// The gunzipped text of path + ".json.gzip".
    static Engine::Task<std::string> DownloadFile(FirebaseCloudStorage& storage, const std::string& path);
    /// The raw bytes of path + ".json.gzip" (to keep an unreadable object aside).
    static Engine::Task<std::vector<std::uint8_t>> DownloadBytes(FirebaseCloudStorage& storage,
                                                                 const std::string& path);
    static Engine::Task<Platform::Storage::ObjectMetadata> UploadBytes(FirebaseCloudStorage& storage,
                                                                       const std::string& path,
                                                                       std::vector<std::uint8_t> bytes);
    static Engine::Task<> Delete(FirebaseCloudStorage& storage, const std::string& path);
    static Platform::Storage::MetadataChange GenerateMetadata(
        const std::optional<Platform::Storage::MetadataChange>& existingMeta,
        const std::map<std::string, std::string>& customMetaData);

    /// The longest a transfer may take (tests shorten it).
    static void SetTransferLimit(std::chrono::milliseconds limit);
    static std::chrono::milliseconds TransferLimit();

private:
    static Engine::Task<Platform::Storage::ObjectMetadata> Put(FirebaseCloudStorage& storage,
                                                               std::string path, std::string json,
                                                               std::map<std::string, std::string> custom);
    static Engine::Task<std::string> Get(FirebaseCloudStorage& storage, std::string path);
};
