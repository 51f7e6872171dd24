/*
 * Fetches the cloud save on a worker, compares it with the local one on the main thread and
 * carries out the player's choice. A sign-in, a flush after a failed download or the end of the
 * saga map's animations can lead to CheckCloudSave, whose result goes through
 * ValidateIncomingCloudSave to Judge. The store's conflict flag links these steps: it is raised at
 * sign-in and lowered once the question is settled. Work queued for later shares the alive flag,
 * which Dispose clears.
 */
#include "online/cloud/CloudSaveModel.h"

#include "engine/core/Debug.h"
#include "engine/core/WallClock.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "persistence/JsonTextWriter.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/crypto/StringCryptographer.h"

using Quorvane::Threading::MainThread;

CloudSaveModel::CloudSaveModel(User& owner, IPersistence& localSave, IAppTrackingTransparencyModel& consent,
                               INotificationPermissionRequestModel& permission, FirebaseAuthHandler& auth,
                               const SemanticVersion& version, IAnalyticsManager& analyticsManager,
                               Services value)
    : user(owner),
      persistence(localSave),
      att(consent),
      notificationPermission(permission),
      firebaseAuth(auth),
      appVersion(version),
      analytics(analyticsManager),
      services(std::move(value)) {
    Initialize();
}

CloudSaveModel::~CloudSaveModel() {
    Dispose();
}

// Returns a copy of the pointer taken under the lock, so the caller's save stays valid even if the
// pending one is cleared right after.
std::shared_ptr<CloudSaveModel::SaveFile> CloudSaveModel::PendingSave() const {
    std::lock_guard lock(mutex);
    return pendingSave;
}

// An exception thrown while the work is handed over is logged here and does not reach the caller.
void CloudSaveModel::RunOnWorker(std::function<void()> work) {
    try {
        if (services.runOnWorker)
            services.runOnWorker(std::move(work));
        else
            Quorvane::Threading::TaskRunner::Instance().Post(std::move(work));
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

void CloudSaveModel::Initialize() {
    authToken =
        user.OnFirebaseAuthStateChange().Add([this](AuthState state) { OnUserAuthStateChange(state); });
    flushToken = persistence.OnFlush().Add([this](bool forceUpload) { HandlePersistenceFlush(forceUpload); });
    if (services.sagaMapAnimationsFinished)
        animationsToken =
            services.sagaMapAnimationsFinished->Add([this] { HandleSagaMapAnimationsFinished(); });
    if (services.sagaMapOpenStarted)
        openToken = services.sagaMapOpenStarted->Add([this] { HandleSagaMapOpenStarted(); });
    // Until the consent is defined, canShowPopup stays false; the first status change sets it,
    // whatever the new status is.
    if (att.IsConsentDefined()) {
        canShowPopup = true;
    } else {
        attToken = att.OnPermissionStatusChanged().Add([this](bool) {
            att.OnPermissionStatusChanged().Remove(attToken);
            attToken = 0;
            canShowPopup = true;
            popupExhibitionEnabled.Invoke(true);
        });
    }
    // The event reports only later changes, so the present state is handled by hand; otherwise a
    // user who is already connected would not be checked.
    OnUserAuthStateChange(user.FirebaseAuthState());
}

// Moves the subscription from the old store to the new one, so one store at a time is watched, and
// watching the same store again leaves a single handler. The weak reference does not keep the
// store alive.
void CloudSaveModel::Watch(const std::shared_ptr<CloudPersistence>& store) {
    if (auto old = watched.lock())
        old->OnSaveWrittenElsewhere().Remove(watchedToken);
    watched = store;
    watchedToken = 0;
    if (!store)
        return;
    // Another device's save found before an upload is judged like a downloaded one.
    watchedToken = store->OnSaveWrittenElsewhere().Add([this, alive = alive](std::shared_ptr<SaveFile> save) {
        // The flag is captured by value, because it must be readable when the model is already
        // gone; it is tested before this is used.
        MainThread::Schedule([this, alive, save] {
            if (alive->load())
                ValidateIncomingCloudSave(save, false);
        });
    });
}

void CloudSaveModel::OnUserAuthStateChange(AuthState authState) {
    auto store = user.CloudPersistence();
    if (authState == AuthState::Connected && store) {
        // Raised before the check starts, so that no upload replaces a cloud save nobody has
        // compared yet.
        store->SetSaveConflictPending(true);
        Watch(store);
    }
    FetchLatestSaveIfNeededAsync(authState);
}

void CloudSaveModel::FetchLatestSaveIfNeededAsync(AuthState authState) {
    // With a Facebook connection the flag raised at sign-in stays up, and the check is left to the
    // end of the saga map's animations.
    if (authState != AuthState::Connected || firebaseAuth.ConnectedPlatform() == SocialPlatform::Facebook)
        return;
    auto store = user.CloudPersistence();
    if (!store) {
        Engine::Debug::LogException(
            Engine::InvalidOperationException("Logged in but cloud persistence is null."));
        return;
    }
    // Only a missing local save, or one without metadata, calls for a look at the cloud; otherwise
    // the flag is lowered and uploads may go on.
    auto local = persistence.GameSaveFile();
    if (!local || local->Metadata() == nullptr)
        CheckCloudSave();
    else
        store->SetSaveConflictPending(false);
}

void CloudSaveModel::CheckCloudSave() {
    Engine::Debug::Log("Attempting to fetch cloud save...");
    auto store = user.CloudPersistence();
    if (!store)
        return;
    // The job counts as the user's pending work from now on: a session and a user that end before a
    // worker takes it up wait for it, rather than leave it the services it reads.
    RunOnWorker([this, store, alive = alive, work = store->HoldWork()] {
        if (!alive->load())
            return;
        Engine::Task<std::shared_ptr<SaveFile>> fetch = store->GetLatestSaveAsync(false);
        // The continuation holds the task to read its result, and the work token so that the
        // user's pending work lasts until the fetch has ended.
        fetch.OnCompleted([this, fetch, store, alive, work] {
            if (fetch.IsFaulted()) {
                // The conflict stays pending: the check is tried again later.
                Engine::Debug::LogError("The cloud save could not be checked; the local save is kept.");
                Engine::Debug::LogException(fetch.Exception());
                return;
            }
            std::shared_ptr<SaveFile> save = fetch.Result();
            if (!save) {
                // The cloud holds no save, so there is nothing to conflict with.
                store->SetSaveConflictPending(false);
                return;
            }
            MainThread::Schedule([this, alive, save] {
                if (alive->load())
                    ValidateIncomingCloudSave(save, false);
            });
        });
    });
}

void CloudSaveModel::ValidateIncomingCloudSave(std::shared_ptr<SaveFile> gameSave, bool debug) {
    // Raised at once but lowered only after Judge has run in the scheduled job. In between,
    // HandleSagaMapAnimationsFinished starts no second check.
    isValidatingIncomingCloudSave.store(true);
    MainThread::Schedule([this, alive = alive, gameSave, debug] {
        if (!alive->load())
            return;
        Judge(gameSave, debug);
        isValidatingIncomingCloudSave.store(false);
    });
}

// Settles what happens to a cloud save: left alone, offered now, deferred or found to agree. With
// debug set, the version test is skipped and the save is offered even without a conflict.
void CloudSaveModel::Judge(std::shared_ptr<SaveFile> gameSave, bool debug) {
    if (!gameSave || !gameSave->Model())
        return;
    auto store = user.CloudPersistence();
    // An app at 1.4.0 leaves a 1.5.0 save alone, while a save of 1.4.0 or older goes on to the
    // comparison.
    if (gameSave->Model()->Version() > appVersion && !debug) {
        // Neither applied nor overwritten: the conflict stays pending, so no upload replaces it.
        Engine::Debug::LogWarning("The cloud save was written by a newer version of the game (" +
                                  gameSave->Model()->Version().ToString() + "); it is kept as it is.");
        if (store)
            store->SetSaveConflictPending(true);
        return;
    }
    auto local = persistence.GameSaveFile();
    const bool conflicts = local && local->ConflictsWithCloud(gameSave.get());
    // An unset service counts as "not now", so a conflict is then deferred.
    const bool canShow = services.canShowCloudSaveConflictPopup && services.canShowCloudSaveConflictPopup();
    if ((conflicts && canShow) || debug) {
        {
            std::lock_guard lock(mutex);
            pendingSave = gameSave;
            deferredSave = nullptr;
        }
        // Raised after the lock is released: a handler that calls PendingSave takes the same
        // mutex, which is not recursive.
        cloudSaveConflict.Invoke(gameSave);
        return;
    }
    if (conflicts) {
        // Not the moment to ask: nothing uploads over it, and it is offered when the saga map opens.
        Engine::Debug::Log(
            "The cloud save differs from this device's; it is offered when the saga map opens.");
        std::lock_guard lock(mutex);
        // Only the latest deferred save is kept; a newer one replaces it.
        deferredSave = gameSave;
        if (store)
            store->SetSaveConflictPending(true);
        return;
    }
    if (store)
        store->SetSaveConflictPending(false);
    // A local save loaded from an older version, say 1.3.0 under app 1.4.0, is flushed on a
    // worker. The job captures the persistence and not this, so it does not depend on the model's
    // lifetime.
    if (persistence.LoadedVersion() < appVersion)
        RunOnWorker([&localSave = persistence] { (void)localSave.Flush(true); });
}

void CloudSaveModel::DisplaySaveConflict() {
    analytics.OpenCloudSave();
}

void CloudSaveModel::ApplyCloudSave() {
    analytics.LoadCloudSave();
    auto store = user.CloudPersistence();
    if (store) {
        // Works as a once-only guard: the first call lowers the flag, so a second click returns
        // before it makes another backup or reload.
        if (!store->SaveConflictPending())
            return;
        store->SetSaveConflictPending(false);
    }
    auto save = PendingSave();
    if (!save)
        return;
    const auto now = services.now ? services.now() : Engine::WallClock::Now();
    // One stamp names both copies, so the local backup and the cloud backup of the same choice can
    // be matched.
    const std::string stamp = CloudBackupTimeStamp(now);
    if (auto local = persistence.GameSaveFile(); local && local->Model()) {
        // The local progress is kept aside before the cloud save replaces it; without that copy nothing
        // is replaced.
        try {
            Quorvane::Persistence::StringCryptographer cryptographer;
            Quorvane::Persistence::PersistenceFileManager::WriteAllText(
                "LocalBackup_" + stamp + ".json",
                cryptographer.Encrypt(Quorvane::Persistence::JsonTextWriter::Write(*local)));
        } catch (const std::exception& e) {
            Engine::Debug::LogError("The local save could not be kept aside; the cloud save is not applied.");
            Engine::Debug::LogException(e);
            // The flag goes up again and pendingSave is still set, so the player can make the
            // choice once more.
            if (store)
                store->SetSaveConflictPending(true);
            return;
        }
        // The result is not awaited: only the local copy decides whether the cloud save is
        // applied.
        if (store)
            (void)store->BackupSaveAsync(Quorvane::Persistence::JsonTextWriter::Write(*local->Model()),
                                         "LocalDiscard_" + stamp);
    }
    {
        // The local variable save keeps the object alive for the reload below.
        std::lock_guard lock(mutex);
        pendingSave = nullptr;
    }
    notificationPermission.AskForPermission();
    // Comes last because it ends the session this model belongs to; nothing of the model is used
    // after it.
    if (services.reloadWithNewSave)
        services.reloadWithNewSave(save);
}

void CloudSaveModel::DiscardCloudSave() {
    analytics.KeepLocalSave();
    auto store = user.CloudPersistence();
    if (!store || !store->SaveConflictPending())
        return;
    // Lowered before the upload below, which the raised flag would hold back.
    store->SetSaveConflictPending(false);
    {
        std::lock_guard lock(mutex);
        pendingSave = nullptr;
    }
    try {
        (void)store->UploadSaveAsync(CloudPersistenceUploadOptions::IgnoreAll());
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

void CloudSaveModel::HandlePersistenceFlush(bool forceUpload) {
    auto store = user.CloudPersistence();
    if (!store)
        return;
    // After a failed download the cloud save is still unknown, so the flush goes back to the fetch
    // rules and does not upload over it.
    if (store->DownloadFailed()) {
        FetchLatestSaveIfNeededAsync(user.FirebaseAuthState());
        return;
    }
    CloudPersistenceUploadOptions options;
    // A forced flush skips the cooldown only; the other options keep their defaults.
    options.IgnoreCooldown = forceUpload;
    (void)store->UploadSaveAsync(options);
}

void CloudSaveModel::HandleSagaMapAnimationsFinished() {
    auto store = user.CloudPersistence();
    // A raised flag with no validation running and no offer open means the question is still
    // unsettled, as after a failed fetch.
    if (store && store->SaveConflictPending() && !isValidatingIncomingCloudSave.load() &&
        !HasPendingConflict())
        CheckCloudSave();
}

void CloudSaveModel::HandleSagaMapOpenStarted() {
    std::shared_ptr<SaveFile> deferred;
    {
        std::lock_guard lock(mutex);
        // Taken out under the lock, so one opening judges it once; Judge puts it back if the
        // screen still cannot be shown.
        deferred = std::exchange(deferredSave, nullptr);
    }
    // A failed check is not tried again here but when the map's animations have finished.
    if (deferred)
        ValidateIncomingCloudSave(deferred, false);
}

void CloudSaveModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // Cleared before the handlers are removed, so that jobs already queued find it false and leave
    // the model alone.
    alive->store(false);
    persistence.OnFlush().Remove(flushToken);
    if (attToken != 0)
        att.OnPermissionStatusChanged().Remove(attToken);
    user.OnFirebaseAuthStateChange().Remove(authToken);
    if (services.sagaMapAnimationsFinished)
        services.sagaMapAnimationsFinished->Remove(animationsToken);
    if (services.sagaMapOpenStarted)
        services.sagaMapOpenStarted->Remove(openToken);
    if (auto old = watched.lock())
        old->OnSaveWrittenElsewhere().Remove(watchedToken);
}
