#pragma once

#include <memory>

#include "monetization/consent/AppTrackingTransparencyManager.h"

/// Builds the process's tracking-consent manager.
class AppTrackingTransparencyManagerFactory {
public:
    /// Over the remote consent settings and the system's request (which must outlive the manager), with
    /// the pre-prompt's text in the language active now.
    static std::unique_ptr<Quorvane::ATT::AppTrackingTransparencyManager> Create(
        IAppTrackingTransparencyAnalytics& analytics, ITrackingAuthorization& platform);
};
