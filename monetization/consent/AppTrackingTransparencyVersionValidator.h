#pragma once

#include "monetization/consent/IAppTrackingTransparencyVersionValidator.h"

namespace Quorvane::ATT {

/// This game runs on no system with the tracking-authorization request, so no version is eligible.
class AppTrackingTransparencyVersionValidator final : public IAppTrackingTransparencyVersionValidator {
public:
    void EvaluateVersionEligibility() override { isEligibleIOSVersion = false; }
    bool IsEligibleIOSVersion() const { return isEligibleIOSVersion; }

private:
    bool isEligibleIOSVersion = false;
};

}  // namespace Quorvane::ATT
