#pragma once

#include <memory>

#include "common/analytics/IAppTrackingTransparencyAnalytics.h"
#include "engine/core/Event.h"
#include "monetization/consent/IAppTrackingTransparencyModel.h"
#include "monetization/consent/IAppTrackingTransparencyVersionValidator.h"
#include "persistence/remote_config/interfaces/IAppTrackingTransparencySettings.h"
#include "platform/consent/ITrackingAuthorization.h"

namespace Quorvane::ATT {

/// Tracking consent. On this game's platform consent is defined and permission given from the start,
/// so nobody waits; the request flow (an optional pre-prompt, then the system's request) is kept for a
/// platform that asks. Main thread only: the system's answer is expected there.
class AppTrackingTransparencyModel final : public IAppTrackingTransparencyModel {
public:
    /// Keeps the collaborators, which must outlive the model, and evaluates the system version.
    AppTrackingTransparencyModel(const IAppTrackingTransparencySettings& settings,
                                 IAppTrackingTransparencyAnalytics& analytics,
                                 std::unique_ptr<IAppTrackingTransparencyVersionValidator> versionValidator,
                                 ITrackingAuthorization& platform);
    ~AppTrackingTransparencyModel() override;
    AppTrackingTransparencyModel(const AppTrackingTransparencyModel&) = delete;
    AppTrackingTransparencyModel& operator=(const AppTrackingTransparencyModel&) = delete;

    /// Raised when the pre-prompt should show.
    Engine::Event<>& OnPopupShow() { return popupShow; }
    /// Raised with the system's first definite answer.
    Engine::Event<bool>& OnPermissionStatusChanged() override { return permissionStatusChanged; }
    /// Always true here.
    bool IsConsentDefined() const override { return true; }
    /// Always true here.
    bool HasPermission() const override { return true; }
    /// Nothing to start here.
    void Initialize() override {}

    /// Shows the pre-prompt when the settings ask for it, otherwise asks the system at once.
    void AskForPermission();
    /// Asks the system, and waits for its answer.
    void ForceAskForPermission();
    /// Stops waiting for the system's answer.
    void Dispose();

private:
    void HandleAuthorization(TrackingAuthorizationStatus status);

    const IAppTrackingTransparencySettings& settings;
    IAppTrackingTransparencyAnalytics& analytics;
    std::unique_ptr<IAppTrackingTransparencyVersionValidator> versionValidator;
    ITrackingAuthorization& platform;
    Engine::Event<> popupShow;
    Engine::Event<bool> permissionStatusChanged;
};

}  // namespace Quorvane::ATT
