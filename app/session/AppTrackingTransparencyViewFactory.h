#pragma once

#include <memory>

#include "monetization/consent/IAppTrackingTransparencyViewFactory.h"

/// Makes the tracking-consent pre-prompt from its template under the running session's popups container.
class AppTrackingTransparencyViewFactory final : public Quorvane::ATT::IAppTrackingTransparencyViewFactory {
public:
    /// The popup is made at its first use, in the session current then; without a session (or its HUD)
    /// that use is an InvalidOperationException.
    std::unique_ptr<Quorvane::Lazy::ILazy<Quorvane::ATT::IAppTrackingTransparencyView>> LazyCreatePopup()
        override;
};
