#pragma once

#include <memory>

#include "engine/ui/RectTransform.h"
#include "online/cloud/CloudSaveController.h"
#include "online/cloud/CloudSaveModel.h"

/// The cloud save feature of one session: the conflict model, its controller and the two lazily made
/// screens under the persistent UI's conflict container.
class CloudSaveManager final : public IDisposable {
public:
    CloudSaveManager(User& user, IPersistence& persistence, IAppTrackingTransparencyModel& att,
                     INotificationPermissionRequestModel& notificationPermission,
                     FirebaseAuthHandler& firebaseAuth, const SemanticVersion& appVersion,
                     Engine::Transform* cloudSaveConflictContainer, IAnalyticsManager& analytics,
                     CloudSaveModel::Services services);
    ~CloudSaveManager() override;

    ICloudSaveModel& Model() { return *model; }
    CloudSaveModel& Rules() { return *model; }
    /// The conflict screen, made on first use; null before.
    CloudSaveUIView* ConflictScreen() const { return view->IsValueCreated() ? view->Value() : nullptr; }
    CloudSaveConfirmationUIView* ConfirmationScreen() const {
        return confirmationView->IsValueCreated() ? confirmationView->Value() : nullptr;
    }
    void Dispose() override;

private:
    std::unique_ptr<CloudSaveModel> model;
    std::shared_ptr<Quorvane::Lazy::Lazy<CloudSaveUIView*>> view;
    std::shared_ptr<Quorvane::Lazy::Lazy<CloudSaveConfirmationUIView*>> confirmationView;
    std::unique_ptr<CloudSaveController> controller;
    bool disposed = false;
};
