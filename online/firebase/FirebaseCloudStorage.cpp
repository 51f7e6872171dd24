/*
 * Guards access to the cloud bucket: each operation passes its path through GetStorageReference,
 * which validates it, checks the client's state and records the path, and then calls the bucket.
 * Initialize must supply the bucket first, and Dispose ends use for good.
 */
#include "online/firebase/FirebaseCloudStorage.h"

#include <algorithm>
#include <cctype>

void FirebaseCloudStorage::Initialize(Platform::Storage::FolderObjectStore* bucket) {
    storage.store(bucket);
}

Platform::Storage::FolderObjectStore& FirebaseCloudStorage::GetStorageReference(const std::string& path) {
    // An empty path is refused too, as all_of is true for an empty range; " a" passes. The
    // unsigned char parameter matters because isspace is undefined for negative values.
    if (std::all_of(path.begin(), path.end(), [](unsigned char c) { return std::isspace(c); }))
        throw Engine::ArgumentException("Invalid filepath (Parameter 'path')");
    // Tested before the bucket, which Dispose also clears, so that a call after disposal is
    // reported as such and not as a missing initialisation.
    if (disposed.load())
        throw Engine::ObjectDisposedException("FirebaseCloudStorage");
    auto* bucket = storage.load();
    if (!bucket)
        throw Platform::Storage::StorageException(Platform::Storage::StorageException::Unknown,
                                                  "The cloud storage is not initialised.");
    // The lock covers the set of paths only; the bucket's operation runs after it is released.
    std::lock_guard guard(lock);
    storageFilesCache.insert(path);
    return *bucket;
}

// As in the other operations, a refused path or state throws from the call itself, before there is
// a task to carry the failure.
Engine::Task<Platform::Storage::ObjectMetadata> FirebaseCloudStorage::PutBytesAsync(
    const std::string& cloudFilePath, std::vector<std::uint8_t> data,
    Platform::Storage::MetadataChange metadata) {
    return GetStorageReference(cloudFilePath)
        .PutBytesAsync(cloudFilePath, std::move(data), std::move(metadata));
}

Engine::Task<std::vector<std::uint8_t>> FirebaseCloudStorage::GetBytesAsync(
    const std::string& cloudFilePath) {
    return GetStorageReference(cloudFilePath).GetBytesAsync(cloudFilePath);
}

Engine::Task<Platform::Storage::ObjectMetadata> FirebaseCloudStorage::GetMetadataAsync(
    const std::string& cloudFilePath) {
    return GetStorageReference(cloudFilePath).GetMetadataAsync(cloudFilePath);
}

Engine::Task<Platform::Storage::ObjectMetadata> FirebaseCloudStorage::UpdateMetadataAsync(
    const std::string& cloudFilePath, Platform::Storage::MetadataChange metadata) {
    return GetStorageReference(cloudFilePath).UpdateMetadataAsync(cloudFilePath, std::move(metadata));
}

Engine::Task<> FirebaseCloudStorage::DeleteAsync(const std::string& cloudFilePath) {
    return GetStorageReference(cloudFilePath).DeleteAsync(cloudFilePath);
}

void FirebaseCloudStorage::Dispose() {
    // Initialize does not clear this flag, so supplying a bucket again does not revive the client.
    disposed.store(true);
    storage.store(nullptr);
}
