#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "common/analytics/DependencyStatus.h"
#include "engine/core/Event.h"
#include "foundation/json/SemanticVersion.h"
#include "foundation/threading/AsyncSemaphore.h"
#include "foundation/threading/PendingWork.h"
#include "online/auth/ISocialAuthProvider.h"
#include "online/cloud/CloudPersistenceUploadOptions.h"
#include "online/cloud/PersistenceCloudStorageHandler.h"
#include "persistence/IPersistence.h"

/// The player's cloud save store: one copy of the save model in the user's cloud folder, uploaded and
/// downloaded under one process-wide transfer lock, and backups beside it. It exists while the cloud
/// session is connected. Its flags and its cache are safe from any thread.
///
/// Nothing overwrites progress silently: an ordinary upload first reads the cloud object's metadata, and
/// an object written elsewhere (a generation the cache did not last see) is downloaded and handed to
/// OnSaveWrittenElsewhere instead of being overwritten; an unreadable object is kept as a backup before
/// the local save replaces it.
///
/// Only the snapshot of the live save (its model's text) and the renewal of its stamp run on the main
/// thread; compressing, encrypting and writing the cache run on workers.
class CloudPersistence : public std::enable_shared_from_this<CloudPersistence> {
public:
    static constexpr const char* CLOUD_BUCKET_ROOT = "user/";
    static constexpr const char* SAVE_PATH = "Cloud/";
    static constexpr const char* OPERATION_FAIL_WARNING = "Failed to do cloud save operation. Reason: ";
    static constexpr const char* UPLOAD_FAIL_WARNING = "Failed to upload cloud save. Reason: ";
    static constexpr std::chrono::seconds UploadCooldown{300};
    /// The local cache, relative to the save folder; encrypted as the save is.
    static std::string LocalFilePath() { return std::string(SAVE_PATH) + "CloudSave.json"; }

    using SaveFile = Quorvane::Persistence::GameSaveFile<GameSaveData>;

    /// The save as the main thread saw it: its model's text and its cloud stamp.
    struct Snapshot {
        std::string modelJson;
        std::optional<Quorvane::Persistence::GameSaveMetadata> metadata;
        /// The save whose stamp an upload renews (on the main thread); may be null.
        std::shared_ptr<SaveFile> target;
        /// Taken during a flush: the text that flush wrote, whose model's text a worker takes out of it
        /// (Resolve) in place of modelJson.
        std::shared_ptr<const Quorvane::Persistence::FlushedText> flushed;

        /// Sets modelJson from the flush's text, if the snapshot holds one.
        void Resolve() {
            if (flushed)
                modelJson = std::exchange(flushed, nullptr)->ModelText();
        }
        bool Empty() const { return modelJson.empty() && !flushed; }
    };

    /// What the store reads of the rest of the game.
    struct Services {
        FirebaseCloudStorage* storage = nullptr;
        std::function<bool()> available;
        std::function<DependencyStatus()> dependencyStatus;
        /// The platform sign-in; null counts as not signed in.
        ISocialAuthProvider* platformAuth = nullptr;
        std::function<SocialPlatform()> connectedPlatform;
        SemanticVersion appVersion;
        /// The wall clock (UTC); unset is the engine's.
        std::function<std::chrono::system_clock::time_point()> now;
        /// Counts the store's running transfers (copies share the count).
        Quorvane::Threading::PendingWork work;
    };

    CloudPersistence(std::string firebaseId, IPersistence& persistence, bool isAdmin, Services services);

    /// Reads the cache file; an unreadable cache counts as none.
    void Initialize();
    const std::string& UserId() const { return userBucket.UserId(); }
    bool SaveConflictPending() const { return saveConflictPending.load(); }
    void SetSaveConflictPending(bool value) { saveConflictPending.store(value); }
    bool DownloadFailed() const { return downloadFailed.load(); }
    bool SaveUploadOnCooldown() const;

    /// The live save's snapshot; call on the main thread. During a flush it is the flush's own text,
    /// which costs the main thread nothing; otherwise the model's text is written here.
    Snapshot TakeSnapshot() const;
    /// Takes the snapshot here (the main thread) and uploads it on a worker. An upload on cooldown is
    /// refused at once, before any snapshot.
    Engine::Task<bool> UploadSaveAsync(CloudPersistenceUploadOptions options);
    /// The guarded upload of a snapshot; true only when the object was written.
    Engine::Task<bool> SendCloudSave(Snapshot snapshot, CloudPersistenceUploadOptions options);
    /// Uploads the model's text as "Backup_<prefix>_CloudSave_<uid>"; true only when written.
    Engine::Task<bool> BackupSaveAsync(std::string modelJson, std::string customPrefix);
    /// The guarded download; null when there is no cloud save (or a download is not allowed and nothing
    /// is cached). A failed download faults the task and changes nothing.
    Engine::Task<std::shared_ptr<SaveFile>> GetLatestSaveAsync(bool forceFetch);
    /// Raised (on a worker) with a cloud save another device wrote since this one last synchronised.
    Engine::Event<std::shared_ptr<SaveFile>>& OnSaveWrittenElsewhere() { return writtenElsewhere; }
    void WipeCache();
    static void WipeFileCache();
    /// Deletes the cache file on a worker.
    void Dispose();
    /// Counts a job that is about to use the store (queued for a worker, say) in the owner's pending
    /// work, so the owner does not go before the job has run.
    Quorvane::Threading::PendingWork::Token HoldWork() { return services.work.Begin(); }
    /// Whether a storage failure of a backup is dropped silently.
    bool ShouldIgnoreStorageException(const Platform::Storage::StorageException& e) const;

private:
    struct Cache {
        std::string modelJson;
        Quorvane::Persistence::GameSaveMetadata metadata;
        /// The object's generation when this copy was written or read; none in caches of older versions.
        std::optional<std::int64_t> generation;
    };
    /// What this device knows of the cloud object before it overwrites it.
    enum class Sighting {
        Seen,
        WrittenElsewhere,
        /// The stamp's times match but no generation was kept: the body tells.
        Unsure,
    };

    bool ValidateBaseOperation() const;
    bool ValidateDownloadOperation(bool forceFetch) const;
    bool ValidateUploadOperation(const CloudPersistenceUploadOptions& options) const;
    /// What a transfer holds until it ends: the store, also when the session drops it, and a count in the
    /// owner's pending work, so the owner lets it finish before the hub it uses goes.
    struct Hold {
        std::shared_ptr<CloudPersistence> self;
        Quorvane::Threading::PendingWork::Token work;
    };
    Hold HoldForTransfer();
    Engine::Task<bool> RunSend(Hold hold, Snapshot snapshot, CloudPersistenceUploadOptions options);
    Engine::Task<bool> RunBackup(Hold hold, std::string modelJson, std::string customPrefix);
    Engine::Task<std::shared_ptr<SaveFile>> RunDownload(Hold hold, bool forceFetch);
    std::shared_ptr<CloudPersistence> Self();
    Engine::Task<> DoUploadCloudSave(Snapshot snapshot);
    Engine::Task<std::shared_ptr<SaveFile>> GetLatestSaveAsyncUnsafe(bool forceFetch);
    Engine::Task<std::shared_ptr<SaveFile>> DownloadSave(Platform::Storage::ObjectMetadata incoming);
    /// The downloaded text as a migrated save, kept as the cache.
    Engine::Task<std::shared_ptr<SaveFile>> AdoptDownload(Platform::Storage::ObjectMetadata incoming,
                                                          std::string text);
    Engine::Task<> ReplaceUnreadableCloudSave();
    Engine::Task<Snapshot> SnapshotOnMainThread() const;
    Engine::Task<> MigrateOnMainThread(const std::string& text,
                                       std::shared_ptr<std::unique_ptr<GameSaveData>> model);
    /// Whether the object is the one this device last uploaded or downloaded.
    Sighting Sight(const Snapshot& snapshot, const Platform::Storage::ObjectMetadata& incoming) const;
    std::shared_ptr<SaveFile> CacheCopy() const;
    void StoreCache(Cache cache);
    /// Writes the cache file (encrypted like the save), then keeps the cache in memory.
    void WriteCache(Cache cache);
    std::chrono::system_clock::time_point Now() const;

    static Quorvane::Threading::AsyncSemaphore& Semaphore();

    PersistenceCloudStorageHandler userBucket;
    IPersistence& persistence;
    bool isAdmin;
    Services services;
    std::atomic<bool> saveConflictPending{true};
    std::atomic<bool> downloadFailed{false};
    mutable std::mutex cacheMutex;
    std::optional<Cache> localCache;
    Engine::Event<std::shared_ptr<SaveFile>> writtenElsewhere;
};

/// The current UTC time as "yyMMddHHmmss", the stamp of backup names.
std::string CloudBackupTimeStamp(std::chrono::system_clock::time_point now);
