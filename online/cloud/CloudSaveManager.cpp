/*
 * Builds the cloud save feature and takes it down again. The model comes first, then the two lazy
 * screens under the container, then the controller, which refers to the model and shares both
 * screens.
 */
#include "online/cloud/CloudSaveManager.h"

#include "online/cloud/CloudSaveUIViewFactory.h"

// Members are initialized in the order the class declares them, so the controller must stay
// declared after the model and the screens it uses.
CloudSaveManager::CloudSaveManager(User& user, IPersistence& persistence, IAppTrackingTransparencyModel& att,
                                   INotificationPermissionRequestModel& notificationPermission,
                                   FirebaseAuthHandler& firebaseAuth, const SemanticVersion& appVersion,
                                   Engine::Transform* container, IAnalyticsManager& analytics,
                                   CloudSaveModel::Services services)
    : model(std::make_unique<CloudSaveModel>(user, persistence, att, notificationPermission, firebaseAuth,
                                             appVersion, analytics, std::move(services))),
      view(CloudSaveUIViewFactory::CreateLazy(container)),
      confirmationView(CloudSaveUIViewFactory::CreateConfirmationLazy(container)),
      controller(std::make_unique<CloudSaveController>(*model, view, confirmationView, persistence)) {}

CloudSaveManager::~CloudSaveManager() {
    Dispose();
}

void CloudSaveManager::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // The controller goes first, while the model it refers to is still working.
    controller->Dispose();
    model->Dispose();
}
