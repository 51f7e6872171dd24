#pragma once

#include "online/notifications/INotificationPermissionRequestModel.h"

/// Android's answer to the notification permission: granted, at once.
class AndroidNotificationPermissionRequestModel final : public INotificationPermissionRequestModel {
public:
    /// Raises OnResult(true) before it returns.
    void AskForPermission() override { result.Invoke(true); }
    Engine::Event<bool>& OnResult() override { return result; }

private:
    Engine::Event<bool> result;
};
