#pragma once

namespace Quorvane::ATT {

/// Decides whether the device's system version has the tracking-authorization request.
class IAppTrackingTransparencyVersionValidator {
public:
    virtual ~IAppTrackingTransparencyVersionValidator() = default;
    virtual void EvaluateVersionEligibility() = 0;
};

}  // namespace Quorvane::ATT
