/*
 * Carries out the context's requests on the session's own models. Notification permission is
 * requested at once, while tracking consent passes several checks and then starts from a coroutine
 * on the session.
 */
#include "app/session/ContextSessionServices.h"

#include "app/session/GameSession.h"
#include "app/session/IApplicationState.h"
#include "common/journal/StartupJournal.h"
#include "common/time/IDateTimeProvider.h"

namespace {
// Holds a bare pointer across the one-second wait, so the model must still exist when the routine
// resumes.
Engine::Routine InitializeConsentLater(IAppTrackingTransparencyModel* consent) {
    co_yield Engine::WaitForSeconds{1.0f};
    consent->Initialize();
}
}  // namespace

void ContextSessionServices::AskForNotificationPermission() {
    if (session.LocalNotificationPermissionRequest() != nullptr) {
        session.LocalNotificationPermissionRequest()->AskForPermission();
        StartupJournal::Record("NotificationPermissionRequestModel.AskForPermission");
    }
}

void ContextSessionServices::RequestTrackingConsentIfDue() {
    // The null tests come first because the later operands dereference those pointers. If consent
    // is already defined, no coroutine starts.
    if (session.TutorialModel() != nullptr && session.TutorialModel()->IsFirstStageTutorialCompleted() &&
        attManager != nullptr && !attManager->Model().IsConsentDefined()) {
        session.StartCoroutine(InitializeConsentLater(&attManager->Model()));
    }
}

bool ContextSessionServices::IsLoading() const {
    // Without an application state the answer is false, the same as when loading is over.
    return applicationState != nullptr && applicationState->IsLoading();
}

Quorvane::IDateTimeProvider& ContextSessionServices::Clock() {
    return DateTimeProvider::Instance();
}
