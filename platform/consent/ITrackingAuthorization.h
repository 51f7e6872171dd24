#pragma once

#include "engine/core/Event.h"
#include "platform/consent/TrackingAuthorizationStatus.h"

/// The operating system's tracking-authorization request: asking shows the system's dialog, and the
/// player's answer arrives once through the completion event.
class ITrackingAuthorization {
public:
    virtual ~ITrackingAuthorization() = default;
    /// Raised with the answer of each request.
    virtual Engine::Event<TrackingAuthorizationStatus>& OnAuthorizationCompleted() = 0;
    /// Starts a request; its answer comes later through OnAuthorizationCompleted.
    virtual void RequestAuthorization() = 0;
};
