#pragma once

// Stand-ins for tracking consent: consent is always defined; the manager records its making and its
// pre-prompt view in the start-up journal.

#include <memory>

#include "monetization/IAppTrackingTransparencyAnalytics.h"
#include "monetization/IAppTrackingTransparencyModel.h"

namespace Quorvane::ATT {
class IPopupSoundEffect;
}

/// The tracking-consent model; consent is always defined in this build.
class AppTrackingTransparencyModel final : public IAppTrackingTransparencyModel {
public:
    Engine::Event<bool>& OnPermissionStatusChanged() override { return permissionStatusChanged; }
    /// Does nothing in this build.
    void Initialize() override {}
    /// Always true in this build.
    bool IsConsentDefined() const override { return true; }
    /// Always true in this build.
    bool HasPermission() const override { return true; }

private:
    Engine::Event<bool> permissionStatusChanged;
};

class AppTrackingTransparencyManager {
public:
    AppTrackingTransparencyManager();
    AppTrackingTransparencyModel& Model() { return model; }
    /// Creates the lazy pre-prompt view and its controller.
    void InitializeView(Quorvane::ATT::IPopupSoundEffect& popupSoundEffect);
    void Dispose();

private:
    AppTrackingTransparencyModel model;
};

class AppTrackingTransparencyManagerFactory {
public:
    /// The tracking-consent manager over the remote consent settings; it creates its model.
    static std::unique_ptr<AppTrackingTransparencyManager> Create(
        IAppTrackingTransparencyAnalytics& analytics);
};
