#pragma once

#include "common/camera/CameraInterestPoint.h"
#include "engine/math/Vector.h"
#include "foundation/json/JsonRecord.h"

/// Where a camera stands to show one interest point, and how far it zooms.
struct CameraPosition {
    CameraInterestPoint Id{};
    Engine::Vector3 Position;
    float ZoomDistance = 0;

    VELMORA_JSON_RECORD(CameraPosition, Id, Position, ZoomDistance)
};
