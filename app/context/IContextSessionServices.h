#pragma once

#include "foundation/providers/IDateTimeProvider.h"

/// What a map context asks of its game session once the map has loaded and when the game pauses.
class IContextSessionServices {
public:
    virtual ~IContextSessionServices() = default;
    /// Asks for the reminders' permission, when the session has made the request.
    virtual void AskForNotificationPermission() = 0;
    /// Starts the tracking consent a second later when the first stage's tutorial is completed and the
    /// player has not answered yet.
    virtual void RequestTrackingConsentIfDue() = 0;
    /// The loading scene is up and lifts the fade itself once the map shows (at start and after a
    /// reload); otherwise the context lifts it.
    virtual bool IsLoading() const = 0;
    /// The wall clock the context notes the player's exit with.
    virtual Quorvane::IDateTimeProvider& Clock() = 0;
};
