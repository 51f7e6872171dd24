/*
 * Carries a permission request to the platform and passes the answer to analytics and the
 * permission event. AskForPermission either raises the popup event, after which a click in the
 * popup leads to ForceAskForPermission, or calls that method directly. The answer is not stored,
 * so HasPermission and IsConsentDefined stay true whatever it was.
 */
#include "monetization/consent/AppTrackingTransparencyModel.h"

namespace Quorvane::ATT {

AppTrackingTransparencyModel::AppTrackingTransparencyModel(
    const IAppTrackingTransparencySettings& settings, IAppTrackingTransparencyAnalytics& analytics,
    std::unique_ptr<IAppTrackingTransparencyVersionValidator> versionValidator,
    ITrackingAuthorization& platform)
    : settings(settings),
      analytics(analytics),
      versionValidator(std::move(versionValidator)),
      platform(platform) {
    // The parameter of the same name has been moved from and is null, so the member must be
    // reached through this.
    this->versionValidator->EvaluateVersionEligibility();
}

AppTrackingTransparencyModel::~AppTrackingTransparencyModel() {
    Dispose();
}

void AppTrackingTransparencyModel::AskForPermission() {
    if (settings.ShowPopup())
        popupShow.Invoke();
    else
        ForceAskForPermission();
}

void AppTrackingTransparencyModel::ForceAskForPermission() {
    // A second request before the first answer still gets one answer handled, not two.
    platform.OnAuthorizationCompleted().Remove(this, &AppTrackingTransparencyModel::HandleAuthorization);
    // Subscribing before the request also catches an answer raised during RequestAuthorization
    // itself.
    platform.OnAuthorizationCompleted().Add(this, &AppTrackingTransparencyModel::HandleAuthorization);
    platform.RequestAuthorization();
}

void AppTrackingTransparencyModel::HandleAuthorization(TrackingAuthorizationStatus status) {
    platform.OnAuthorizationCompleted().Remove(this, &AppTrackingTransparencyModel::HandleAuthorization);
    switch (status) {
        case TrackingAuthorizationStatus::Restricted:
        case TrackingAuthorizationStatus::Denied:
            analytics.AppTrackingTransparencyDisabled();
            permissionStatusChanged.Invoke(false);
            break;
        case TrackingAuthorizationStatus::Authorized:
            analytics.AppTrackingTransparencyEnabled();
            permissionStatusChanged.Invoke(true);
            break;
        // No decision means no report and no event; the handler is already removed, so a later
        // answer is handled only after another ForceAskForPermission.
        case TrackingAuthorizationStatus::NotDetermined:
            break;
    }
}

void AppTrackingTransparencyModel::Dispose() {
    platform.OnAuthorizationCompleted().Remove(this, &AppTrackingTransparencyModel::HandleAuthorization);
}

}  // namespace Quorvane::ATT
