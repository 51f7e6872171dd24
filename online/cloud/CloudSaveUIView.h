#pragma once

#include "engine/core/Object.h"
#include "online/cloud/CloudSaveInfoUIView.h"
#include "ui/shell/OverlayedCloseableUI.h"

/// The conflict screen: the cloud save's card and the local save's, side by side. Modal: a tap on the
/// overlay never closes it.
class CloudSaveUIView final : public OverlayedCloseableUI {
public:
    static constexpr const char* UI_ID = "cloud_save";
    std::string UIId() const override { return UI_ID; }
    bool EnableOverlayClose() const override { return false; }

    CloudSaveInfoUIView* CloudSaveInfo() const { return cloudSaveInfo.Get(); }
    CloudSaveInfoUIView* LocalSaveInfo() const { return localSaveInfo.Get(); }
    /// Template data.
    void SetParts(CloudSaveInfoUIView* cloud, CloudSaveInfoUIView* local) {
        cloudSaveInfo = cloud;
        localSaveInfo = local;
    }

private:
    Engine::Weak<CloudSaveInfoUIView> cloudSaveInfo;
    Engine::Weak<CloudSaveInfoUIView> localSaveInfo;
};
