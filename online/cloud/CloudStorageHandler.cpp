/*
 * Moves gzipped JSON text, raw bytes and metadata between memory and cloud objects. Upload,
 * download and delete calls start the work on the given storage client and return a task that
 * races it against one process-wide time limit. Text uploads compress, check the size and then
 * send; text downloads fetch, check the size and then inflate. The client is passed by reference,
 * so it must outlive the work started on it.
 */
#include "online/cloud/CloudStorageHandler.h"

#include <atomic>

#include "foundation/threading/TaskRunner.h"
#include "online/cloud/CloudCompressedDataHandler.h"

namespace {
// A plain millisecond count, so it can be read and replaced atomically while transfers start on
// other threads; the default of 30 s is held as 30000.
std::atomic<std::chrono::milliseconds::rep> transferLimitMs{
    std::chrono::duration_cast<std::chrono::milliseconds>(CloudStorageHandler::DefaultTransferLimit).count()};

/// The task, or a TimeoutException once the transfer limit has passed.
template <class T>
Engine::Task<T> WithinTransferLimit(Engine::Task<T> task) {
    Engine::TaskCompletionSource<T> source;
    Quorvane::Threading::detail::Forward<T>(task, source);
    // Whichever comes first settles the returned task, and TrySetException has no effect once it
    // is settled. The limit is read once per transfer, so a later SetTransferLimit leaves running
    // transfers alone. Running out of time ends only the returned task; nothing here cancels the
    // transfer.
    Quorvane::Threading::TaskRunner::Instance()
        .Delay(CloudStorageHandler::TransferLimit())
        .OnCompleted([source]() mutable {
            source.TrySetException(
                std::make_exception_ptr(Engine::TimeoutException("The cloud transfer took too long.")));
        });
    return source.GetTask();
}

// A body of exactly 16 * 1024 * 1024 = 16777216 bytes passes; one byte more throws.
void CheckBodySize(std::size_t size) {
    if (size > CloudStorageHandler::MaxCompressedBytes)
        throw Engine::InvalidOperationException("The cloud object is larger than 16 MiB.");
}
}  // namespace

void CloudStorageHandler::SetTransferLimit(std::chrono::milliseconds limit) {
    transferLimitMs.store(limit.count());
}

std::chrono::milliseconds CloudStorageHandler::TransferLimit() {
    return std::chrono::milliseconds(transferLimitMs.load());
}

Platform::Storage::MetadataChange CloudStorageHandler::GenerateMetadata(
    const std::optional<Platform::Storage::MetadataChange>& existingMeta,
    const std::map<std::string, std::string>& customMetaData) {
    Platform::Storage::MetadataChange change = existingMeta.value_or(Platform::Storage::MetadataChange{});
    change.contentType = "application/octet-stream";
    change.contentEncoding = Encoder;
    change.contentLanguage = "en";
    // Replaces the custom pairs as a whole instead of merging them: existing {a: 1} with a given
    // {b: 2} ends as {b: 2}.
    change.customMetadata = customMetaData;
    return change;
}

Engine::Task<Platform::Storage::ObjectMetadata> CloudStorageHandler::UploadJson(
    FirebaseCloudStorage& storage, const std::string& path, std::string json,
    const std::map<std::string, std::string>& customMetaData) {
    return WithinTransferLimit(Put(storage, path + Extension, std::move(json), customMetaData));
}

// Path, text and map are taken by value because the coroutine can outlive the call that started
// it; a reference to a temporary such as path + Extension would dangle after the first suspension.
Engine::Task<Platform::Storage::ObjectMetadata> CloudStorageHandler::Put(
    FirebaseCloudStorage& storage, std::string path, std::string json,
    std::map<std::string, std::string> custom) {
    std::vector<std::uint8_t> bytes = co_await CloudCompressedDataHandler::CompressAsync(std::move(json));
    CheckBodySize(bytes.size());
    co_return co_await storage.PutBytesAsync(path, std::move(bytes), GenerateMetadata(std::nullopt, custom));
}

Engine::Task<Platform::Storage::ObjectMetadata> CloudStorageHandler::DownloadJsonMetadata(
    FirebaseCloudStorage& storage, const std::string& path) {
    return WithinTransferLimit(storage.GetMetadataAsync(path + Extension));
}

Engine::Task<std::string> CloudStorageHandler::DownloadFile(FirebaseCloudStorage& storage,
                                                            const std::string& path) {
    return WithinTransferLimit(Get(storage, path + Extension));
}

Engine::Task<std::string> CloudStorageHandler::Get(FirebaseCloudStorage& storage, std::string path) {
    std::vector<std::uint8_t> bytes = co_await storage.GetBytesAsync(path);
    // Checked before decompressing, so an oversized body is refused without being inflated.
    CheckBodySize(bytes.size());
    co_return co_await CloudCompressedDataHandler::DecompressAsync(std::move(bytes));
}

Engine::Task<std::vector<std::uint8_t>> CloudStorageHandler::DownloadBytes(FirebaseCloudStorage& storage,
                                                                           const std::string& path) {
    return WithinTransferLimit(storage.GetBytesAsync(path + Extension));
}

Engine::Task<Platform::Storage::ObjectMetadata> CloudStorageHandler::UploadBytes(
    FirebaseCloudStorage& storage, const std::string& path, std::vector<std::uint8_t> bytes) {
    CheckBodySize(bytes.size());
    return WithinTransferLimit(
        storage.PutBytesAsync(path + Extension, std::move(bytes), GenerateMetadata(std::nullopt, {})));
}

Engine::Task<> CloudStorageHandler::Delete(FirebaseCloudStorage& storage, const std::string& path) {
    return WithinTransferLimit(storage.DeleteAsync(path));
}
