#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Task.h"
#include "platform/common/SimThread.h"

namespace Platform::Storage {

/// A refusal of the storage service, with its error code.
class StorageException : public Engine::Exception {
public:
    static constexpr int ObjectNotFound = -13010;
    static constexpr int Unknown = -13000;
    static constexpr int NotAuthorized = -13021;
    static constexpr int RetryLimitExceeded = -13030;

    StorageException(int errorCode, const std::string& message)
        : Engine::Exception(message), errorCode(errorCode) {}
    const char* TypeName() const noexcept override { return "StorageException"; }
    int ErrorCode() const noexcept { return errorCode; }

private:
    int errorCode;
};

/// The fields an upload or a metadata update sets.
struct MetadataChange {
    std::string contentType;
    std::string contentEncoding;
    std::string contentLanguage;
    std::map<std::string, std::string> customMetadata;
};

/// What the service keeps of an object: its path, times and generation (one more at every write).
struct ObjectMetadata {
    std::string name;
    std::chrono::system_clock::time_point creationTime;
    std::chrono::system_clock::time_point updatedTime;
    std::int64_t generation = 0;
    MetadataChange fields;
};

/// The local Cloud Storage bucket: the bytes of each object in `<root>/<path>`, its metadata in
/// `<path>.meta.json`. Several stores (devices) may share one root. Objects under "user/<uid>/" are
/// readable and writable only while that uid is signed in; paths that would leave the root are refused.
/// Operations complete on the store's own thread.
///
/// Faults apply per operation ("put", "get", "metadata", "update", "delete", or "*"), path (empty: any)
/// and n-th call of that operation on that path (0: every call): a latency, an error code with a message
/// (-13000 with or without "JSON" in it …), a hang (the operation never completes) or a corrupt body (a
/// read answers the object's bytes cut in half).
class FolderObjectStore {
public:
    struct Fault {
        std::string operation = "*";
        std::string path;
        int call = 0;
        std::chrono::milliseconds latency{0};
        std::optional<int> errorCode;
        std::string message;
        bool hang = false;
        bool corruptBody = false;
    };
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// `signedInUid` names the uid the device is signed in with (empty: none).
    FolderObjectStore(std::filesystem::path root, std::function<std::string()> signedInUid, Clock clock = {});
    ~FolderObjectStore();

    Engine::Task<ObjectMetadata> PutBytesAsync(std::string path, std::vector<std::uint8_t> bytes,
                                               MetadataChange metadata);
    Engine::Task<std::vector<std::uint8_t>> GetBytesAsync(std::string path);
    Engine::Task<ObjectMetadata> GetMetadataAsync(std::string path);
    Engine::Task<ObjectMetadata> UpdateMetadataAsync(std::string path, MetadataChange metadata);
    Engine::Task<> DeleteAsync(std::string path);

    void AddFault(Fault fault);
    /// Forgets every fault and call count.
    void ClearFaults();
    /// Faults of a script's "faults" array ({"operation", "path", "call", "latencyMs", "errorCode",
    /// "message", "hang", "corruptBody"}). A fault that is no object, or a number field no int holds, throws
    /// std::invalid_argument.
    static std::vector<Fault> ParseFaults(const std::string& json);
    const std::filesystem::path& Root() const { return root; }
    /// The operations asked, oldest first ("put user/a/x.json.gzip" …).
    std::vector<std::string> Journal() const;
    /// Waits until every queued operation has run.
    void WaitIdle() { thread.WaitIdle(); }

private:
    template <class T>
    Engine::Task<T> Run(const std::string& operation, const std::string& path,
                        std::function<T(const Fault*)> work);
    std::filesystem::path Resolve(const std::string& path) const;
    std::optional<ObjectMetadata> ReadMetadata(const std::string& path) const;
    void WriteMetadata(const std::string& path, const ObjectMetadata& metadata) const;

    std::filesystem::path root;
    std::function<std::string()> signedInUid;
    Clock clock;
    mutable std::mutex mutex;
    std::vector<Fault> faults;
    std::map<std::string, int> calls;
    std::vector<std::string> journal;
    std::vector<std::function<void()>> hung;
    SimThread thread;
};

}  // namespace Platform::Storage
