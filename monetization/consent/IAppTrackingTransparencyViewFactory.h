#pragma once

#include <memory>

#include "foundation/lazy/ILazy.h"
#include "monetization/consent/IAppTrackingTransparencyView.h"

namespace Quorvane::ATT {

/// Makes the tracking-consent pre-prompt.
class IAppTrackingTransparencyViewFactory {
public:
    virtual ~IAppTrackingTransparencyViewFactory() = default;
    /// A popup made on its first use.
    virtual std::unique_ptr<Quorvane::Lazy::ILazy<IAppTrackingTransparencyView>> LazyCreatePopup() = 0;
};

}  // namespace Quorvane::ATT
