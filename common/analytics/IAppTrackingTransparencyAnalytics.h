#pragma once

/// What the tracking-consent flow reports.
class IAppTrackingTransparencyAnalytics {
public:
    virtual ~IAppTrackingTransparencyAnalytics() = default;
    /// The player allowed tracking.
    virtual void AppTrackingTransparencyEnabled() = 0;
    /// The player refused tracking, or the platform restricts it.
    virtual void AppTrackingTransparencyDisabled() = 0;
};
