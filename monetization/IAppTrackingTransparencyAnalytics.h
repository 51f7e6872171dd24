#pragma once

/// What the tracking-consent flow reports.
class IAppTrackingTransparencyAnalytics {
public:
    virtual ~IAppTrackingTransparencyAnalytics() = default;
};
