#pragma once

#include "common/camera/CameraInterestPoint.h"

/// Pairs of the interest points.
class CameraInterestPointExtensions {
public:
    /// The "…Centered" partner of a "…UI" point; any other point is an ArgumentException
    /// "Invalid CameraInterestPoint".
    static CameraInterestPoint ToCentered(CameraInterestPoint point);
    /// Whether the point is one of the "…Centered" ones.
    static bool IsCentered(CameraInterestPoint point);
};
