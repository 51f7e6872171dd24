/*
 * Declares an adapter that owns none of its three collaborators: it borrows the session by
 * reference and the other two by pointer, so they must outlive it.
 */
#pragma once

#include "app/context/IContextSessionServices.h"

class GameSession;
namespace Quorvane::ATT {
class AppTrackingTransparencyManager;
}
class IApplicationState;

/// The context's services over the session that owns it and the process's tracking consent and state.
class ContextSessionServices final : public IContextSessionServices {
public:
    ContextSessionServices(GameSession& session, Quorvane::ATT::AppTrackingTransparencyManager* attManager,
                           const IApplicationState* applicationState)
        : session(session), attManager(attManager), applicationState(applicationState) {}

    void AskForNotificationPermission() override;
    void RequestTrackingConsentIfDue() override;
    bool IsLoading() const override;
    Quorvane::IDateTimeProvider& Clock() override;

private:
    GameSession& session;
    // May be null; then RequestTrackingConsentIfDue does nothing.
    Quorvane::ATT::AppTrackingTransparencyManager* attManager;
    // May be null; then IsLoading reports false.
    const IApplicationState* applicationState;
};
