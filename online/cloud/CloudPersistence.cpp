/*
 * Keeps the player's save in step with a cloud object and remembers the last synchronised copy in
 * memory and in an encrypted file. An upload snapshots the local save, waits for the transfer
 * permit, compares the object's generation with the last one seen, then uploads, stamps the local
 * save and writes the cache. A download takes the same permit, migrates an older save on the main
 * thread and caches the result. The Run coroutines own the permit, so the helpers they call must
 * not wait for it. cacheMutex guards the copy in memory, which Initialize fills from the file.
 */
#include "online/cloud/CloudPersistence.h"

#include <coroutine>
#include <ctime>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/JsonDepthLimit.h"
#include "engine/core/WallClock.h"
#include "foundation/json/Json.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "persistence/JsonTextWriter.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/crypto/StringCryptographer.h"

using Platform::Storage::StorageException;
using Quorvane::Persistence::GameSaveMetadata;
using Quorvane::Persistence::PersistenceFileManager;
using Quorvane::Threading::MainThread;
using Quorvane::Threading::TaskRunner;

namespace {
StorageMetadata ToStorageMetadata(const Platform::Storage::ObjectMetadata& m) {
    return StorageMetadata{m.name, m.creationTime, m.updatedTime, m.generation};
}

GameSaveMetadata StampOf(const Platform::Storage::ObjectMetadata& m) {
    const StorageMetadata storage = ToStorageMetadata(m);
    return GameSaveMetadata(&storage);
}

/// The text of a save file of the model's text and its stamp, as GameSaveFile writes it.
std::string SaveFileText(const std::string& modelJson, const GameSaveMetadata& metadata) {
    // The model's text is spliced in unparsed, so it must be one complete JSON value; an empty
    // string would give a file that cannot be read back.
    return "{\"model\":" + modelJson + ",\"metadata\":" + Quorvane::Json::Serialize(metadata) + "}";
}

/// Moves the rest of a coroutine off the main thread: what follows a step done there (the stamp, the
/// migration) would otherwise run on it, inline after that step.
struct ResumeOnWorker {
    // A coroutine that is already off the main thread goes straight on; only one on the main
    // thread is suspended and resumed by a worker.
    bool await_ready() const { return !MainThread::IsOnMainThread(); }
    void await_suspend(std::coroutine_handle<> h) const {
        auto resume = std::make_shared<Engine::detail::ResumeOnce>(h);
        TaskRunner::Instance().Post([resume] { resume->Resume(); });
    }
    void await_resume() const {}
};

std::shared_ptr<CloudPersistence::SaveFile> SaveFileOf(const std::string& modelJson,
                                                       const GameSaveMetadata& metadata) {
    // The file is parsed afresh from text, so a caller gets a model of its own and can change it
    // without touching the cache.
    auto file = std::make_shared<CloudPersistence::SaveFile>(
        Quorvane::Json::Deserialize<CloudPersistence::SaveFile>(SaveFileText(modelJson, metadata)));
    return file;
}

void StampOnMainThread(std::shared_ptr<CloudPersistence::SaveFile> target, StorageMetadata metadata) {
    if (target)
        target->UpdateMetadata(&metadata);
}

Engine::Task<> Stamp(std::shared_ptr<CloudPersistence::SaveFile> target, StorageMetadata metadata) {
    // The stamp changes the live save file, so it is applied on the main thread. The shared
    // pointer keeps the file alive until then.
    return MainThread::ScheduleTask(
        [target = std::move(target), metadata] { StampOnMainThread(target, metadata); });
}
}  // namespace

std::string CloudBackupTimeStamp(std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // Six fields of two digits make twelve characters, and the terminator brings them to 13 of the
    // 16. A time of 07:08:09 UTC ends the text in 070809.
    char text[16];
    std::strftime(text, sizeof text, "%y%m%d%H%M%S", &utc);
    return text;
}

std::shared_ptr<CloudPersistence> CloudPersistence::Self() {
    // A store made on the stack (tests) has no owner to keep.
    return weak_from_this().lock();
}

Quorvane::Threading::AsyncSemaphore& CloudPersistence::Semaphore() {
    // A function static is shared by the whole process, so transfers of different stores also take
    // turns. A coroutine that waits again while it holds the single permit would never resume.
    static Quorvane::Threading::AsyncSemaphore semaphore{1, 1};
    return semaphore;
}

CloudPersistence::CloudPersistence(std::string firebaseId, IPersistence& localSave, bool admin,
                                   Services value)
    : userBucket(CLOUD_BUCKET_ROOT, std::move(firebaseId), *value.storage),
      persistence(localSave),
      isAdmin(admin),
      services(std::move(value)) {}

std::chrono::system_clock::time_point CloudPersistence::Now() const {
    return services.now ? services.now() : Engine::WallClock::Now();
}

// A missing file leaves the cache empty. Text that cannot be decrypted, parsed or recognised does
// the same after a warning, and the store then works as if it had never synchronised on this
// device.
void CloudPersistence::Initialize() {
    std::optional<std::string> text = PersistenceFileManager::Read(LocalFilePath());
    if (!text)
        return;
    try {
        Quorvane::Persistence::StringCryptographer cryptographer;
        const std::string plain = cryptographer.Decrypt(*text);
        // The depth is checked before parsing, because very deep nesting could exhaust the stack
        // of a recursive parser.
        Engine::JsonDepthLimit::Check(plain, "The cloud save cache");
        const Quorvane::Json::Value json = Quorvane::Json::Parse(plain);
        if (!json.is_object() || !json.contains("model") || !json.contains("metadata") ||
            !json["metadata"].is_object())
            throw Engine::FormatException("The cloud save cache holds no synchronised save.");
        // Caches of older versions hold no generation: one is never guessed for them.
        std::optional<std::int64_t> generation;
        if (json.contains("generation") && json["generation"].is_number_integer())
            generation = json["generation"].get<std::int64_t>();
        StoreCache({Quorvane::Persistence::JsonTextWriter::Write(json["model"]),
                    Quorvane::Json::FromJson<GameSaveMetadata>(json["metadata"]), generation});
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("The cloud save cache cannot be read and is ignored: ") +
                                  e.what());
    }
}

void CloudPersistence::StoreCache(Cache cache) {
    std::lock_guard lock(cacheMutex);
    localCache = std::move(cache);
}

void CloudPersistence::WriteCache(Cache cache) {
    std::string text = SaveFileText(cache.modelJson, cache.metadata);
    if (cache.generation) {
        // The closing brace is taken off to add one more field: {"model":M,"metadata":D} with
        // generation 7 becomes {"model":M,"metadata":D,"generation":7}. Without a generation the
        // field is left out, and Initialize reads that as unknown.
        text.pop_back();
        text += ",\"generation\":" + std::to_string(*cache.generation) + "}";
    }
    Quorvane::Persistence::StringCryptographer cryptographer;
    std::filesystem::create_directories(PersistenceFileManager::DefaultDirectory() / SAVE_PATH);
    // The file is written before the copy in memory changes, so a failed write leaves the previous
    // cache in use.
    PersistenceFileManager::WriteAllText(LocalFilePath(), cryptographer.Encrypt(text));
    StoreCache(std::move(cache));
}

std::shared_ptr<CloudPersistence::SaveFile> CloudPersistence::CacheCopy() const {
    std::optional<Cache> cache;
    {
        // Only the copying happens under the lock; parsing a whole save there would hold up the
        // other users of the cache.
        std::lock_guard lock(cacheMutex);
        cache = localCache;
    }
    if (!cache)
        return nullptr;
    return SaveFileOf(cache->modelJson, cache->metadata);
}

bool CloudPersistence::SaveUploadOnCooldown() const {
    std::lock_guard lock(cacheMutex);
    if (!localCache)
        return false;
    const auto updated = localCache->metadata.UpdatedTimeUtc();
    // The distance is taken in either direction, because the stamp comes from the cloud's clock
    // and may lie ahead of the device's. A stamp 10 s ahead counts as 10 s, where a plain
    // subtraction would give -10 s and hold the cooldown until the device caught up.
    const auto distance = Now() > updated ? Now() - updated : updated - Now();
    return distance < UploadCooldown;
}

// The first check that fails is logged and ends the test. A missing availability callback counts
// as unavailable and a missing platform handler as signed out, though an admin store needs no
// sign-in. A missing connectedPlatform callback does not block the operation.
bool CloudPersistence::ValidateBaseOperation() const {
    if (!services.available || !services.available()) {
        const DependencyStatus status =
            services.dependencyStatus ? services.dependencyStatus() : DependencyStatus::UnavailableOther;
        Engine::Debug::LogWarning(std::string(OPERATION_FAIL_WARNING) +
                                  "Dependency Status:" + DependencyStatusName(status));
        return false;
    }
    if (!isAdmin && !(services.platformAuth && services.platformAuth->Authenticated())) {
        const AuthState state =
            services.platformAuth ? services.platformAuth->State() : AuthState::Disconnected;
        Engine::Debug::LogWarning(std::string(OPERATION_FAIL_WARNING) +
                                  "Platform Auth State:" + AuthStateName(state));
        return false;
    }
    if (services.connectedPlatform && services.connectedPlatform() == SocialPlatform::Facebook) {
        Engine::Debug::Log(std::string(OPERATION_FAIL_WARNING) + "No cloud save available for Facebook");
        return false;
    }
    return true;
}

bool CloudPersistence::ValidateDownloadOperation(bool forceFetch) const {
    if (!ValidateBaseOperation())
        return false;
    if (forceFetch)
        return true;
    auto file = persistence.GameSaveFile();
    // Without force, a download is due only while the local save is missing or carries no stamp
    // from an earlier transfer.
    return !file || file->Metadata() == nullptr;
}

// This runs before an upload is started and again once it holds the permit, because the upload it
// waited for may have begun a cooldown or found a conflict. A cooldown is refused without a log
// line, a conflict with a warning.
bool CloudPersistence::ValidateUploadOperation(const CloudPersistenceUploadOptions& options) const {
    if (!ValidateBaseOperation())
        return false;
    if (!options.IgnoreCooldown && SaveUploadOnCooldown())
        return false;
    if (!options.IgnoreConflict && SaveConflictPending()) {
        Engine::Debug::LogWarning(std::string(UPLOAD_FAIL_WARNING) + "Cloud save conflict pending.");
        return false;
    }
    return true;
}

// Must run on the main thread, since it reads the live save. Text and stamp are copied, so later
// changes to the save do not reach the upload. Without a save or a model the snapshot stays empty.
CloudPersistence::Snapshot CloudPersistence::TakeSnapshot() const {
    Snapshot snapshot;
    snapshot.target = persistence.GameSaveFile();
    if (!snapshot.target || !snapshot.target->Model())
        return snapshot;
    // A flush has just written the model as it stands: its text is taken apart on the worker.
    snapshot.flushed = persistence.FlushingText();
    if (!snapshot.flushed)
        snapshot.modelJson = Quorvane::Persistence::JsonTextWriter::Write(*snapshot.target->Model());
    if (auto* metadata = snapshot.target->Metadata())
        snapshot.metadata = *metadata;
    return snapshot;
}

Engine::Task<bool> CloudPersistence::UploadSaveAsync(CloudPersistenceUploadOptions options) {
    // Most flushes come within the cooldown of the last upload: they are refused (silently, as the guard
    // on the worker would) before the main thread takes a snapshot for nothing.
    if (!options.IgnoreCooldown && SaveUploadOnCooldown())
        return Engine::Task<bool>::FromResult(false);
    Snapshot snapshot = TakeSnapshot();
    if (snapshot.Empty())
        return Engine::Task<bool>::FromResult(false);
    return TaskRunner::Instance().Run(
        [hold = HoldForTransfer(), this, snapshot = std::move(snapshot), options]() mutable {
            return SendCloudSave(std::move(snapshot), options);
        });
}

Engine::Task<bool> CloudPersistence::SendCloudSave(Snapshot snapshot, CloudPersistenceUploadOptions options) {
    if (!ValidateUploadOperation(options))
        return Engine::Task<bool>::FromResult(false);
    // The coroutine gets its own hold, because the one in the queued job ends when that job
    // returns.
    return RunSend(HoldForTransfer(), std::move(snapshot), options);
}

// Tells whether this device already knows the object in the cloud. If the cache holds generation
// 41 and the object has 41, it is Seen; if the object has 42, another write came in between and it
// is WrittenElsewhere. Of the sources that follow, the first that has a generation decides alone.
CloudPersistence::Sighting CloudPersistence::Sight(const Snapshot& snapshot,
                                                   const Platform::Storage::ObjectMetadata& object) const {
    std::lock_guard lock(cacheMutex);
    // The cache is this device's last upload or download, never older than the save's stamp: its
    // generation decides. Update times do not, as two writes may share one millisecond.
    if (localCache && localCache->generation)
        return *localCache->generation == object.generation ? Sighting::Seen : Sighting::WrittenElsewhere;
    // Without the cache (the quit deletes it) the save's stamp keeps the generation of the device's last
    // upload or adopted download, and that decides; only stamps of older versions fall back on times.
    if (snapshot.metadata && snapshot.metadata->generation != 0)
        return snapshot.metadata->generation == object.generation ? Sighting::Seen
                                                                  : Sighting::WrittenElsewhere;
    const std::int64_t updated = StampOf(object).updatedtimeMillis;
    const bool sameTime = (snapshot.metadata && snapshot.metadata->updatedtimeMillis == updated) ||
                          (localCache && localCache->metadata.updatedtimeMillis == updated);
    // The update times, in milliseconds, are compared for equality only; an earlier and a later
    // time both mean another writer.
    if (!sameTime)
        return Sighting::WrittenElsewhere;
    // A cache of an older version holds the text of the object it saw, so the body can confirm it.
    // Without any cache, a stamp of an older version (which kept no generation) is all this device has.
    return localCache ? Sighting::Unsure : Sighting::Seen;
}

CloudPersistence::Hold CloudPersistence::HoldForTransfer() {
    return {Self(), services.work.Begin()};
}

// The unnamed Hold lives in the coroutine's frame until the transfer ends, which keeps a shared
// store alive and the work counted.
Engine::Task<bool> CloudPersistence::RunSend(Hold, Snapshot snapshot, CloudPersistenceUploadOptions options) {
    co_await Semaphore().WaitAsync();
    if (snapshot.flushed) {
        // Taking the flushed text apart is work for a worker, and the wait for the permit may have
        // ended on the main thread.
        co_await ResumeOnWorker{};
        snapshot.Resolve();
    }
    bool result = false;
    std::shared_ptr<SaveFile> foreign;
    try {
        if (ValidateUploadOperation(options)) {
            bool overwrite = true;
            if (!options.IgnoreConflict) {
                // An object another device wrote since this one last synchronised is offered, not
                // overwritten.
                std::optional<Platform::Storage::ObjectMetadata> incoming;
                try {
                    incoming = co_await userBucket.DownloadMetadata();
                } catch (const StorageException& e) {
                    // A missing object means that there is nothing to overwrite, so the upload may
                    // go on. Other errors leave for the outer handler and end the upload with
                    // false.
                    if (e.ErrorCode() != StorageException::ObjectNotFound)
                        throw;
                }
                Sighting sighting = incoming ? Sight(snapshot, *incoming) : Sighting::Seen;
                std::string body;
                if (sighting == Sighting::Unsure) {
                    body = co_await userBucket.DownloadText();
                    // The lock begins after the download and ends with this block. A mutex must
                    // not be held across co_await, because the coroutine may resume on another
                    // thread.
                    std::lock_guard lock(cacheMutex);
                    sighting = localCache && localCache->modelJson == body ? Sighting::Seen
                                                                           : Sighting::WrittenElsewhere;
                }
                if (sighting == Sighting::WrittenElsewhere) {
                    Engine::Debug::LogWarning(
                        "The cloud save was written on another device; it is offered instead of "
                        "overwritten.");
                    // The flag goes up before the download, so it stands even if that fails.
                    // Adopting the foreign save puts its generation into the cache, after which
                    // Sight would call the object Seen; the flag is then what keeps later uploads
                    // from overwriting it.
                    saveConflictPending.store(true);
                    // A body fetched for the comparison above is used again instead of being
                    // downloaded twice.
                    foreign = body.empty() ? co_await DownloadSave(*incoming)
                                           : co_await AdoptDownload(*incoming, std::move(body));
                    overwrite = false;
                }
            }
            if (overwrite) {
                co_await DoUploadCloudSave(std::move(snapshot));
                result = true;
            }
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Failed to upload cloud save.");
        Engine::Debug::LogException(e);
        result = false;
    }
    Semaphore().Release();
    // Listeners are told after the permit is released, so one that starts a transfer does not find
    // this upload still holding it.
    if (foreign)
        writtenElsewhere.Invoke(foreign);
    co_return result;
}

// The caller must hold the permit. The local save and the cache are stamped only after the upload
// succeeded, both from the metadata the cloud returned, so the next Sight finds the generation
// this device wrote.
Engine::Task<> CloudPersistence::DoUploadCloudSave(Snapshot snapshot) {
    const Platform::Storage::ObjectMetadata written =
        co_await userBucket.UploadSave(snapshot.modelJson, {}, std::nullopt);
    co_await Stamp(snapshot.target, ToStorageMetadata(written));
    // The stamp finishes on the main thread, and encrypting and writing the cache file should not
    // run there.
    co_await ResumeOnWorker{};
    WriteCache({std::move(snapshot.modelJson), StampOf(written), written.generation});
    Engine::Debug::Log("Cloud save successfully uploaded");
}

Engine::Task<bool> CloudPersistence::BackupSaveAsync(std::string modelJson, std::string customPrefix) {
    return RunBackup(HoldForTransfer(), std::move(modelJson), std::move(customPrefix));
}

// A copy gets a name of its own and changes neither the cache nor the stamp, so it does not affect
// the conflict check. With the prefix IAP the name is Backup_IAP_ followed by the default file
// name. An empty text uploads nothing and gives false.
Engine::Task<bool> CloudPersistence::RunBackup(Hold, std::string modelJson, std::string customPrefix) {
    co_await Semaphore().WaitAsync();
    bool result = false;
    try {
        // The IgnoreAll options keep a cooldown or a pending conflict from holding back the copy,
        // which matters most during a conflict.
        if (ValidateUploadOperation(CloudPersistenceUploadOptions::IgnoreAll()) && !modelJson.empty()) {
            (void)co_await userBucket.UploadSave(
                std::move(modelJson), {}, "Backup_" + customPrefix + "_" + userBucket.DefaultFileName());
            Engine::Debug::Log("Save backup uploaded successfully!");
            result = true;
        }
    } catch (const StorageException& e) {
        if (!ShouldIgnoreStorageException(e))
            Engine::Debug::LogException(e);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Failed to upload save backup");
        Engine::Debug::LogException(e);
    }
    Semaphore().Release();
    co_return result;
}

bool CloudPersistence::ShouldIgnoreStorageException(const StorageException& e) const {
    // These two codes are passed over without a log line, and the backup simply reports false.
    if (e.ErrorCode() == StorageException::RetryLimitExceeded || e.ErrorCode() == StorageException::Unknown)
        return true;
    // The user's id is not written to the log.
    if (e.ErrorCode() == StorageException::NotAuthorized)
        Engine::Debug::LogError("The cloud refused the backup: not authorised.");
    return false;
}

Engine::Task<std::shared_ptr<CloudPersistence::SaveFile>> CloudPersistence::GetLatestSaveAsync(
    bool forceFetch) {
    // A refused download still answers with the last synchronised copy, or null when there is no
    // cache.
    if (!ValidateDownloadOperation(forceFetch))
        return Engine::Task<std::shared_ptr<SaveFile>>::FromResult(CacheCopy());
    return RunDownload(HoldForTransfer(), forceFetch);
}

// C++ does not allow co_await inside a catch block, so the handlers only note what happened. The
// repair and the rethrow follow outside, with the permit released before an exception leaves.
Engine::Task<std::shared_ptr<CloudPersistence::SaveFile>> CloudPersistence::RunDownload(Hold,
                                                                                        bool forceFetch) {
    co_await Semaphore().WaitAsync();
    std::shared_ptr<SaveFile> result;
    std::exception_ptr failure;
    bool unreadable = false;
    try {
        result = co_await GetLatestSaveAsyncUnsafe(forceFetch);
        downloadFailed.store(false);
    } catch (const StorageException& e) {
        // A player without a cloud save is not a failure: the flag is cleared and the cached copy,
        // possibly null, is the answer.
        if (e.ErrorCode() == StorageException::ObjectNotFound) {
            Engine::Debug::LogWarning("No existing cloud save found for current user.");
            downloadFailed.store(false);
            result = CacheCopy();
        } else if (e.ErrorCode() == StorageException::Unknown &&
                   std::string(e.what()).find("JSON") != std::string::npos) {
            unreadable = true;
        } else {
            Engine::Debug::LogError(std::string("StorageException when downloading cloud save. Ex: ") +
                                    e.what());
            downloadFailed.store(true);
            failure = std::current_exception();
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Failed to download cloud save. Ex: ") + e.what());
        downloadFailed.store(true);
        failure = std::current_exception();
    }
    if (unreadable) {
        try {
            Engine::Debug::LogWarning("Overwriting cloud save");
            co_await ReplaceUnreadableCloudSave();
            // The upload has normally stamped the local save by now, so without force this pass
            // answers from the cache that the upload wrote.
            result = co_await GetLatestSaveAsyncUnsafe(forceFetch);
            downloadFailed.store(false);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    Semaphore().Release();
    if (failure)
        std::rethrow_exception(failure);
    co_return result;
}

// The caller must hold the permit. If keeping the old object aside fails, the exception leaves
// before the upload, and that object stays in place. It is copied as bytes because its text may
// not decode.
Engine::Task<> CloudPersistence::ReplaceUnreadableCloudSave() {
    // The unreadable object is kept aside before the local save takes its place.
    std::vector<std::uint8_t> bytes = co_await userBucket.DownloadBytes();
    (void)co_await userBucket.UploadBytes(
        "Backup_Unreadable_" + CloudBackupTimeStamp(Now()) + "_" + userBucket.DefaultFileName(),
        std::move(bytes));
    // The snapshot needs the main thread, and the coroutine then returns to a worker to resolve
    // the text and upload it.
    Snapshot snapshot = co_await SnapshotOnMainThread();
    co_await ResumeOnWorker{};
    snapshot.Resolve();
    if (snapshot.modelJson.empty())
        throw Engine::InvalidOperationException("No local save to replace the unreadable cloud save.");
    co_await DoUploadCloudSave(std::move(snapshot));
}

Engine::Task<std::shared_ptr<CloudPersistence::SaveFile>> CloudPersistence::GetLatestSaveAsyncUnsafe(
    bool forceFetch) {
    // The check is repeated under the permit, as a transfer that finished during the wait may have
    // stamped the local save.
    if (!ValidateDownloadOperation(forceFetch))
        co_return CacheCopy();
    // The metadata is read before the text. If another device writes in between, the older
    // generation is recorded, so the next Sight reports the newer object instead of taking it as
    // seen.
    Platform::Storage::ObjectMetadata incoming = co_await userBucket.DownloadMetadata();
    co_return co_await DownloadSave(std::move(incoming));
}

Engine::Task<std::shared_ptr<CloudPersistence::SaveFile>> CloudPersistence::DownloadSave(
    Platform::Storage::ObjectMetadata incoming) {
    std::string text = co_await userBucket.DownloadText();
    co_return co_await AdoptDownload(std::move(incoming), std::move(text));
}

Engine::Task<std::shared_ptr<CloudPersistence::SaveFile>> CloudPersistence::AdoptDownload(
    Platform::Storage::ObjectMetadata incoming, std::string text) {
    std::unique_ptr<GameSaveData> model = PersistenceCloudStorageHandler::ReadSave(text);
    // A save of a newer version is left as it is: it is neither migrated down nor applied here.
    if (model->Version() <= services.appVersion) {
        // The model moves into a shared box because a unique pointer would make the scheduled
        // lambda uncopyable. The migration puts its result back into the same box.
        auto migrate = std::make_shared<std::unique_ptr<GameSaveData>>(std::move(model));
        co_await MigrateOnMainThread(text, migrate);
        co_await ResumeOnWorker{};
        model = std::move(*migrate);
    }
    const GameSaveMetadata stamp = StampOf(incoming);
    // The cache gets the model as it stands after migration, with the generation of the object it
    // came from.
    WriteCache({Quorvane::Persistence::JsonTextWriter::Write(*model), stamp, incoming.generation});
    co_return std::make_shared<SaveFile>(std::move(model), std::make_unique<GameSaveMetadata>(stamp));
}

// Not coroutines: their lambdas would otherwise be made inside co_await expressions (GCC 12).
Engine::Task<CloudPersistence::Snapshot> CloudPersistence::SnapshotOnMainThread() const {
    return MainThread::ScheduleTask<Snapshot>(std::function<Snapshot()>([this] { return TakeSnapshot(); }));
}

Engine::Task<> CloudPersistence::MigrateOnMainThread(const std::string& text,
                                                     std::shared_ptr<std::unique_ptr<GameSaveData>> model) {
    // The lambda holds a bare this, so the calling transfer's hold must last until the migration
    // is done.
    return MainThread::ScheduleTask([this, text, model] {
        auto result = persistence.GameSaveMigration().Migrate(text, std::move(*model), services.appVersion);
        *model = std::move(result.GameSave);
    });
}

void CloudPersistence::WipeCache() {
    // The file is deleted first, outside the lock; a failed deletion is logged and the copy in
    // memory is still dropped.
    WipeFileCache();
    std::lock_guard lock(cacheMutex);
    localCache.reset();
}

void CloudPersistence::WipeFileCache() {
    try {
        PersistenceFileManager::Delete(LocalFilePath());
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

void CloudPersistence::Dispose() {
    // The job captures nothing, so the store may be gone before it runs. Only the file is deleted;
    // a later session then relies on the stamp in the local save.
    TaskRunner::Instance().Post([] { WipeFileCache(); });
}
