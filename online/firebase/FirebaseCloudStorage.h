#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "platform/storage/FolderObjectStore.h"

/// The hub's thin client of the cloud storage bucket. Every path is relative to the bucket's root; after
/// disposal every operation fails with ObjectDisposedException.
class FirebaseCloudStorage {
public:
    /// Uses the bucket of the checked app.
    void Initialize(Platform::Storage::FolderObjectStore* bucket);
    Engine::Task<Platform::Storage::ObjectMetadata> PutBytesAsync(const std::string& cloudFilePath,
                                                                  std::vector<std::uint8_t> data,
                                                                  Platform::Storage::MetadataChange metadata);
    Engine::Task<std::vector<std::uint8_t>> GetBytesAsync(const std::string& cloudFilePath);
    Engine::Task<Platform::Storage::ObjectMetadata> GetMetadataAsync(const std::string& cloudFilePath);
    Engine::Task<Platform::Storage::ObjectMetadata> UpdateMetadataAsync(
        const std::string& cloudFilePath, Platform::Storage::MetadataChange metadata);
    Engine::Task<> DeleteAsync(const std::string& cloudFilePath);
    void Dispose();

private:
    /// The bucket for the path: refuses an empty path and a disposed or uninitialised client.
    Platform::Storage::FolderObjectStore& GetStorageReference(const std::string& path);

    std::mutex lock;
    std::set<std::string> storageFilesCache;
    std::atomic<Platform::Storage::FolderObjectStore*> storage{nullptr};
    std::atomic<bool> disposed{false};
};
