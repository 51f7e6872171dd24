/*
 * Converts one kind of point to the other by arithmetic on the enum values, so both kinds must
 * keep the same order; inserting or moving a point in only one of them would shift the pairs after
 * it.
 */
#include "common/camera/CameraInterestPointExtensions.h"

#include "engine/core/Exceptions.h"

namespace {

constexpr int Value(CameraInterestPoint point) {
    return static_cast<int>(point);
}

}  // namespace

CameraInterestPoint CameraInterestPointExtensions::ToCentered(CameraInterestPoint point) {
    using P = CameraInterestPoint;
    const int value = Value(point);
    // The first twelve points of each kind run in step; the last five "…UI" points follow the
    // centred block.
    if (value >= Value(P::ManagementCenterUI) && value <= Value(P::Workstation10UI))
        return static_cast<P>(value - Value(P::ManagementCenterUI) + Value(P::ManagementCenterCentered));
    // The offset inside the block is kept: Workstation11UI + 2 becomes Workstation11Centered + 2.
    if (value >= Value(P::Workstation11UI) && value <= Value(P::Workstation15UI))
        return static_cast<P>(value - Value(P::Workstation11UI) + Value(P::Workstation11Centered));
    throw Engine::ArgumentException("Invalid CameraInterestPoint");
}

bool CameraInterestPointExtensions::IsCentered(CameraInterestPoint point) {
    const int value = Value(point);
    return value >= Value(CameraInterestPoint::ManagementCenterCentered) &&
           value <= Value(CameraInterestPoint::Workstation15Centered);
}
