#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "common/analytics/IAnalyticsManager.h"
#include "foundation/json/SemanticVersion.h"
#include "monetization/consent/IAppTrackingTransparencyModel.h"
#include "online/auth/FirebaseAuthHandler.h"
#include "online/cloud/ICloudSaveModel.h"
#include "online/cloud/User.h"
#include "online/notifications/INotificationPermissionRequestModel.h"
#include "persistence/IPersistence.h"

/// Decides when the local save goes to the cloud, when the cloud save is fetched, and offers a cloud save
/// to the player when the two may differ. Progress is never overwritten silently: a cloud save that may
/// not be shown yet stays pending (nothing uploads over it) and is offered at the next saga-map moment;
/// a cloud save of a newer version is neither applied nor overwritten; before a cloud save is applied the
/// local save is kept aside, locally and (when connected) in the cloud.
class CloudSaveModel final : public ICloudSaveModel {
public:
    /// What the rules read of the session.
    struct Services {
        /// Whether the conflict screen may be shown now (the saga map is open, or the first stage runs).
        std::function<bool()> canShowCloudSaveConflictPopup;
        /// The saga map's opening: a pending offer is made then.
        Engine::Event<>* sagaMapOpenStarted = nullptr;
        /// The end of the saga map's animations: a failed check is tried again then.
        Engine::Event<>* sagaMapAnimationsFinished = nullptr;
        /// Ends the session and starts it again on the save.
        std::function<void(std::shared_ptr<SaveFile>)> reloadWithNewSave;
        /// Starts work on a worker; unset is the task runner.
        std::function<void(std::function<void()>)> runOnWorker;
        /// The wall clock (UTC); unset is the engine's.
        std::function<std::chrono::system_clock::time_point()> now;
    };

    CloudSaveModel(User& user, IPersistence& persistence, IAppTrackingTransparencyModel& att,
                   INotificationPermissionRequestModel& notificationPermission,
                   FirebaseAuthHandler& firebaseAuth, const SemanticVersion& appVersion,
                   IAnalyticsManager& analytics, Services services);
    ~CloudSaveModel() override;

    Engine::Event<std::shared_ptr<SaveFile>>& OnCloudSaveConflict() override { return cloudSaveConflict; }
    Engine::Event<bool>& OnPopupExhibitionEnabled() { return popupExhibitionEnabled; }
    std::shared_ptr<SaveFile> PendingSave() const;
    bool HasPendingConflict() const { return PendingSave() != nullptr; }
    bool CanShowPopup() const { return canShowPopup; }

    void Initialize();
    void OnUserAuthStateChange(AuthState authState);
    void FetchLatestSaveIfNeededAsync(AuthState authState);
    void CheckCloudSave();
    void ValidateIncomingCloudSave(std::shared_ptr<SaveFile> gameSave, bool debug) override;
    void DisplaySaveConflict() override;
    void ApplyCloudSave() override;
    void DiscardCloudSave() override;
    void HandlePersistenceFlush(bool forceUpload);
    void HandleSagaMapAnimationsFinished();
    void HandleSagaMapOpenStarted();
    void Dispose() override;

private:
    void Judge(std::shared_ptr<SaveFile> gameSave, bool debug);
    void RunOnWorker(std::function<void()> work);
    void Watch(const std::shared_ptr<CloudPersistence>& store);

    User& user;
    IPersistence& persistence;
    IAppTrackingTransparencyModel& att;
    INotificationPermissionRequestModel& notificationPermission;
    FirebaseAuthHandler& firebaseAuth;
    SemanticVersion appVersion;
    IAnalyticsManager& analytics;
    Services services;
    Engine::Event<std::shared_ptr<SaveFile>> cloudSaveConflict;
    Engine::Event<bool> popupExhibitionEnabled;
    mutable std::mutex mutex;
    std::shared_ptr<SaveFile> pendingSave;
    /// A cloud save waiting for the next saga-map moment.
    std::shared_ptr<SaveFile> deferredSave;
    std::weak_ptr<CloudPersistence> watched;
    Engine::EventToken watchedToken = 0;
    std::atomic<bool> isValidatingIncomingCloudSave{false};
    bool canShowPopup = false;
    bool disposed = false;
    /// Outlives the model for work that finishes after it is gone.
    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
    Engine::EventToken authToken = 0, flushToken = 0, attToken = 0, openToken = 0, animationsToken = 0;
};
