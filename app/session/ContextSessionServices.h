#pragma once

#include "app/context/IContextSessionServices.h"

class GameSession;
class AppTrackingTransparencyManager;

/// The context's services over the session that owns it and the process's tracking consent.
class ContextSessionServices final : public IContextSessionServices {
public:
    ContextSessionServices(GameSession& session, AppTrackingTransparencyManager* attManager)
        : session(session), attManager(attManager) {}

    void AskForNotificationPermission() override;
    void RequestTrackingConsentIfDue() override;
    Quorvane::IDateTimeProvider& Clock() override;

private:
    GameSession& session;
    AppTrackingTransparencyManager* attManager;
};
